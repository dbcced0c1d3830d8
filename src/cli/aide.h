#ifndef ARBRIX_CLI_AIDE_H_
#define ARBRIX_CLI_AIDE_H_

#include <string_view>

namespace arbrix::cli {

// The French help texts of arbrix-cli, one per command.
extern const std::string_view kAideGenerale;
extern const std::string_view kAideInit;
extern const std::string_view kAideImporter;
extern const std::string_view kAideJeux;

}  // namespace arbrix::cli

#endif  // ARBRIX_CLI_AIDE_H_
