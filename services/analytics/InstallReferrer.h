#pragma once
// The install referrer's registration with the game server, once per install: the store's referrer
// text and its click and install-begin times, read by the plug-in and kept in the settings store.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/form.h"
#include "foundation/net/bv/JsonBase.h"

namespace BV {

class InstallReferrer {
public:
    static inline const std::string IsRegisteredKey = "sO6kgOVvJ7UmkgARKzc7RwJrwVIoRjGD";
    static inline const std::string ReferrerKey = "qJMSc7izA6ojHAmqf6yVO6DfhLx4lqUF";
    static inline const std::string ClickKey = "U37QOzBcJVXVu5f9qwRu3HrfCtaAWciz";
    static inline const std::string BeginKey = "gTjdBDaexhOfar5GABawjxr2CnvFy2RD";
    static inline const std::string QueryKey = "t2JZFfOEe4gDBwCWCQol1GdFLwpU9kFD";
    static inline const std::string PluginClass = "com.brightvale.installreferrer.InstallReferrer";

    // The referrer parsed as a query: name-value pairs in order.
    using QueryPairs = std::vector<engine::net::FormField>;
    using ReferrerCallback = std::function<void(const std::string& referrer, int64_t click, int64_t begin,
                                                const std::optional<QueryPairs>&)>;
    using AnswerCallback = std::function<void(const std::string&)>;

    // 1 is stored once the referrer was asked for.
    static bool IsRegistered();
    static void IsRegistered(bool value);
    // None when absent.
    static std::optional<std::string> Referrer();
    static void Referrer(const std::string& value);
    // 0 when absent, empty or not a number.
    static int64_t Click();
    static void Click(int64_t value);
    static int64_t Begin();
    static void Begin(int64_t value);
    // None when nothing usable is stored.
    static std::optional<QueryPairs> Query();
    static void Query(const std::optional<QueryPairs>& value);

    // Once per install, online: marks the install as asked, then asks the plug-in and registers
    // its answer under the device id.
    static void Initialize(const std::string& generate_id);
    // Asks the plug-in; its answer is stored and handed on as stored.
    static void GetReferrer(ReferrerCallback callback);
    // The plug-in call: a receiver object of its own hears the answer once.
    static void GetReferrer(AnswerCallback callback);
    // Nothing without a device id.
    static void Register(const std::string& generate_id, const std::string& referrer, int64_t click, int64_t begin);

    // Splits, stores and hands on the plug-in's answer "referrer,click,begin"; a short or damaged
    // answer is logged and hands on nothing.
    static void OnReferrerReceived(const std::string& params, const ReferrerCallback& callback);
    static bool HasNamedQueryKey(const QueryPairs& query);
    // The name of a new receiver object: "InstallReferrerReceiver_" and a GUID from the looks stream.
    static std::string NewReceiverName();

private:
    static void OnReferrerRegistered(const BV::Json::JsonBase& reply);
    static void OnReferrerRegisterFailed();
};

}  // namespace BV
