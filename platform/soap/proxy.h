// The base of descriptor-driven proxy classes, and the creation of a proxy instance by class name.
#pragma once

#include <memory>

#include "platform/runtime/object/nonvisualobject.h"
#include "platform/soap/client.h"

namespace soap {

/// A proxy's functions call their operations through the client it is bound to; an unbound proxy makes one
/// from the runtime's settings on its first call.
class __attribute__((visibility("default"))) Proxy : public rt::NonVisualObject {
public:
    ~Proxy() override;
    void bind(std::shared_ptr<Client> client) { client_ = std::move(client); }

protected:
    Client& client();

private:
    std::shared_ptr<Client> client_;
};

/// A new instance of a registered proxy class bound to `client` (a client from the runtime's settings when
/// none is given); null when no proxy class has that name.
rt::Ref<rt::Object> create_proxy(const rt::String& class_name, std::shared_ptr<Client> client = {});

}  // namespace soap
