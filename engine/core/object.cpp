/*
 * Gives each object its own id and a handle pointing back at it; the destructor clears that
 * pointer, so a Ref that outlives the object reads as null.
 */
#include "engine/core/object.h"

#include <atomic>

namespace engine {
namespace detail {
thread_local RemapContext* RemapContext::current = nullptr;
}

namespace {
std::atomic<uint64_t> g_nextId{1};
}

Object::Object() : handle_(std::make_shared<Handle>()), id_(g_nextId++) { handle_->ptr = this; }

Object::Object(const Object& other) : id_(g_nextId++) {
    if (auto* ctx = detail::RemapContext::current) handle_ = ctx->Find(other.handle_.get());
    if (!handle_) handle_ = std::make_shared<Handle>();
    handle_->ptr = this;
}

Object::~Object() {
    // Only a handle still pointing here is cleared.
    if (handle_ && handle_->ptr == this) handle_->ptr = nullptr;
}

}  // namespace engine
