// `dravin-cli help setting`: the values of a setting as a table, made from the setting table.
#pragma once

#include <string>

std::string SettingHelp();
