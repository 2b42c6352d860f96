// Keeping passwords out of the texts the database layer shows: error messages and the DBParm it quotes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace db {

/// True for a key that carries a password: `password`, `pwd`, `passwd`, any key ending in "password"
/// or "pass" (case does not matter).
bool secret_key(std::string_view key);

/// DBParm or a connection string with the value of every password key replaced by "***"; works on
/// malformed text too, reading `key = value` pairs as far as they go.
std::string masked_parameters(std::string_view text);

/// The passwords a connection carries: the two password properties, and every password value found in
/// DBParm and in the connection strings inside it.
std::vector<std::string> connection_secrets(std::string_view db_pass, std::string_view log_pass,
                                            std::string_view dbparm);

/// `text` with every occurrence of each secret replaced by "***".
std::string without_secrets(std::string text, const std::vector<std::string>& secrets);

}  // namespace db
