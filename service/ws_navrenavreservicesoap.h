// The client proxy of the user web service: its prefix table, endpoint and request record, and the two
// operations, each sent by the SOAP client from its descriptor.
#pragma once

#include <cstdint>

#include "platform/soap/proxy.h"
#include "service/tns__insertuser.h"

class ws_navrenavreservicesoap : public soap::Proxy {
    RT_CLASS(ws_navrenavreservicesoap, rt::NonVisualObject)
public:
    /// The fixed path of the service under the configured scheme and host.
    static constexpr const char16_t* kServicePath = u"/navre/navreservice.asmx";

    /// Members at their initial values; the endpoint and the target namespace come from the runtime's settings.
    ws_navrenavreservicesoap();

    rt::String xmlns;
    rt::String tm;
    rt::String soapenc;
    rt::String wsdl;
    rt::String http;
    rt::String mime;
    rt::String soap;
    rt::String soap12;
    rt::String tns;
    rt::String s;
    rt::String pb__targetnamespace;
    rt::String bindingstyle;
    rt::String endpoint;
    rt::String __tns__insertuser;
    tns__insertuser i__tns__insertuser;

    rt::String helloworld();
    rt::String insertuser(const rt::String& iid, const rt::String& loginid, const rt::String& username,
                          const rt::String& pwd, const rt::String& tel, const rt::String& deptid, std::int32_t sortid,
                          std::int32_t iscancel);

    /// The operation descriptors the two functions carry, for the instance's target namespace.
    rt::String helloworld_descriptor() const;
    rt::String insertuser_descriptor() const;

private:
    soap::PrefixTable prefixes() const;
};
