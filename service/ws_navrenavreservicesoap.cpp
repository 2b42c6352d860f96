// The user service's proxy: initial members, descriptors and the two operations.
#include "service/ws_navrenavreservicesoap.h"

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/runtime.h"

// Lets scripts call the user service's two operations by name and turns each call into a SOAP
// request. The constructor fills the members from the runtime's settings. An operation then hands
// the client the endpoint, the prefix table, a descriptor text and its arguments, and returns the
// client's answer. The descriptors and prefixes are built from the members at each call, so a
// member changed in between affects the next request.
RT_CLASS_TABLE(ws_navrenavreservicesoap) {
    return table.function(u"helloworld", &ws_navrenavreservicesoap::helloworld)
        .function(u"insertuser", &ws_navrenavreservicesoap::insertuser);
}

namespace {

/// Scheme and host as configured, without a closing "/" that would double the path's first one.
rt::String service_host(rt::String configured) {
    while (!configured.empty() && configured.str().back() == u'/') configured.str().pop_back();
    // All closing slashes go, so "host:8443//" becomes "host:8443". An empty setting comes back
    // empty, because back() is never called on an empty text.
    return configured;
}

}  // namespace

// The settings are read here once, so the runtime has to be configured before a proxy is created.
ws_navrenavreservicesoap::ws_navrenavreservicesoap()
    : xmlns(u""),
      tm(u"http://microsoft.com/wsdl/mime/textMatching/"),
      soapenc(u"http://schemas.xmlsoap.org/soap/encoding/"),
      wsdl(u"http://schemas.xmlsoap.org/wsdl/"),
      http(u"http://schemas.xmlsoap.org/wsdl/http/"),
      mime(u"http://schemas.xmlsoap.org/wsdl/mime/"),
      soap(u"http://schemas.xmlsoap.org/wsdl/soap/"),
      soap12(u"http://schemas.xmlsoap.org/wsdl/soap12/"),
      tns(rt::runtime().settings().soap_target_namespace()),
      s(u"http://www.w3.org/2001/XMLSchema"),
      pb__targetnamespace(rt::runtime().settings().soap_target_namespace()),
      bindingstyle(u""),
      endpoint(service_host(rt::runtime().settings().soap_endpoint()) + kServicePath),
      __tns__insertuser(
          u"InsertUser(s:string IID,s:string LoginID,s:string UserName,s:string Pwd,s:string Tel,s:string DeptID,"
          u"s:int SortID,s:int IsCancel)@tns#YES_QUALIFIED") {}

// The operation's name is joined directly to the namespace to form the action, so the namespace
// has to end in its own separator: "urn:navre/" gives "urn:navre/HelloWorld".
rt::String ws_navrenavreservicesoap::helloworld_descriptor() const {
    const rt::String& ns = pb__targetnamespace;
    return u"HelloWorld() return s:string HelloWorldResult@" + ns + u"@" + ns + u"HelloWorld*HelloWorld*" + ns;
}

// The parameters stand in the order in which insertuser lists its values; changing one order means
// changing the other.
rt::String ws_navrenavreservicesoap::insertuser_descriptor() const {
    const rt::String& ns = pb__targetnamespace;
    return u"InsertUser([in] s:string IID, [in] s:string LoginID, [in] s:string UserName, [in] s:string Pwd, "
           u"[in] s:string Tel, [in] s:string DeptID, [in] s:int SortID, [in] s:int IsCancel) "
           u"return s:string InsertUserResult@" +
           ns + u"@" + ns + u"InsertUser*InsertUser*" + ns;
}

soap::PrefixTable ws_navrenavreservicesoap::prefixes() const {
    soap::PrefixTable table;
    // Pointers avoid copying the texts before they are converted to UTF-8. The key is the prefix,
    // and "tns" is the one whose address comes from the settings.
    const std::pair<const char*, const rt::String*> members[] = {
        {"tm", &tm},     {"soapenc", &soapenc}, {"wsdl", &wsdl}, {"http", &http}, {"mime", &mime},
        {"soap", &soap}, {"soap12", &soap12},   {"tns", &tns},   {"s", &s}};
    for (const auto& [prefix, uri] : members) table.emplace(prefix, uri->to_utf8());
    return table;
}

rt::String ws_navrenavreservicesoap::helloworld() {
    return client().invoke(endpoint, prefixes(), helloworld_descriptor(), {});
}

// The values are matched to the descriptor by position. The Password mark has the client refuse
// plain http unless the settings allow it, so it must stay while pwd is among the values.
rt::String ws_navrenavreservicesoap::insertuser(const rt::String& iid, const rt::String& loginid,
                                                const rt::String& username, const rt::String& pwd,
                                                const rt::String& tel, const rt::String& deptid, std::int32_t sortid,
                                                std::int32_t iscancel) {
    return client().invoke(endpoint, prefixes(), insertuser_descriptor(),
                           {iid, loginid, username, pwd, tel, deptid, sortid, iscancel}, soap::Carries::Password);
}
