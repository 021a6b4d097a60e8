// Stub: replaced by the help and usage texts.
#include "gen/cmdline_parser_creator.h"

std::string CmdlineParserCreator::generate_usage_string() { return ""; }
std::string CmdlineParserCreator::generate_purpose() { return ""; }
std::string CmdlineParserCreator::generate_description() { return ""; }
std::string CmdlineParserCreator::generate_versiontext() { return ""; }
std::vector<std::string> CmdlineParserCreator::generate_help_option_list(bool, bool) { return {}; }
void CmdlineParserCreator::generate_help_desc_print(std::ostream &, unsigned, const std::string &,
                                                    const std::optional<std::string> &,
                                                    const std::string &, const std::string &) {}
void CmdlineParserCreator::generate_option_usage_string(const quorrel_option &, std::ostream &) {}
void CmdlineParserCreator::generate_help_option_print(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_full_help_option_print(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_detailed_help_option_print(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_help_option_print_from_lists(
    std::ostream &, unsigned, const std::vector<std::string> &, const std::vector<std::string> &,
    const std::string &, const std::string &) {}
