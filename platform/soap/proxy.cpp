// Proxy instances and their client.
#include "platform/soap/proxy.h"

#include "platform/runtime/object/runtime.h"

namespace soap {

Proxy::~Proxy() = default;

Client& Proxy::client() {
    // The settings are read when no client is bound; the client made then is kept for later calls.
    if (!client_) client_ = std::make_shared<Client>(ClientOptions::from_settings(rt::runtime().settings()));
    return *client_;
}

rt::Ref<rt::Object> create_proxy(const rt::String& class_name, std::shared_ptr<Client> client) {
    rt::Ref<rt::Object> object = rt::create(class_name);
    // Any registered class can be created by name, so the cast decides whether it is a proxy.
    auto* proxy = dynamic_cast<Proxy*>(object.get());
    if (!proxy) {
        rt::destroy(object);
        return {};
    }
    if (client) proxy->bind(std::move(client));
    return object;
}

}  // namespace soap
