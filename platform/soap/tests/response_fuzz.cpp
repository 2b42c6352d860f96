// Fuzz target: any bytes as a SOAP response (without a charset, and with one), and as an operation descriptor.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/soap/envelope.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static const soap::Operation op = *soap::parse_operation(
        "HelloWorld() return s:string HelloWorldResult@http://tempuri.org/@http://tempuri.org/HelloWorld*HelloWorld*"
        "http://tempuri.org/");
    (void)soap::read_response(text, op);
    (void)soap::read_response(text, op, "text/xml; charset=gbk");
    (void)soap::parse_operation(text);
    return 0;
}
