// `dravin-cli help setting`: the values of a setting as a table, with what each does in plain
// words, made from the setting table.
#pragma once

#include <string>

std::string SettingHelp();
