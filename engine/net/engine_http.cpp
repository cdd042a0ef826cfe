#include "engine/net/engine_http.h"

namespace engine::net::detail {

void EnsureEngineDriver() {
    if (Engine* e = Engine::TryCurrent()) e->GetService<EngineHttp>();
}

}  // namespace engine::net::detail
