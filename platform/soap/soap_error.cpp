// The SOAP client's script error.
#include "platform/soap/soap_error.h"

namespace soap {

void raise_error(const std::string& text) { throw rt::ScriptError(kErrorSoap, rt::String::from_utf8(text)); }

}  // namespace soap
