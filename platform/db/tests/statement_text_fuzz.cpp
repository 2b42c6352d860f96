// Feeds arbitrary text to every reader of statement texts: none may crash or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/db/statement_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    (void)db::mark_binds(text, db::MarkerStyle::Question);
    (void)db::mark_binds(db::without_into(text), db::MarkerStyle::Dollar);
    (void)db::plain_blob_statement(text);
    (void)db::parse_dbparm(text, error);
    (void)db::parse_procedure(text, error);
    (void)db::parse_datetime(text);
    (void)db::parse_time(text);
    if (auto d = db::parse_decimal(text)) (void)db::decimal_text(*d);
    return 0;
}
