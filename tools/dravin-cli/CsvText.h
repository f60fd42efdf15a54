// The batch record's CSV as spreadsheets open it: text cells that a spreadsheet shows as text and
// never runs as a formula, and a header read back as a spreadsheet may have saved it.
#pragma once

#include <string>
#include <vector>

// `text` as one quoted CSV field. Where a cell may start (the text's start, and after each ','
// or ';', where a spreadsheet that splits on either starts one), a '=', '+', '-', '@', a tab or
// a carriage return (a spreadsheet takes those for a formula) or a '\'' gets one '\'' before it,
// so a reader gets the exact text back by dropping each '\'' that stands at the start or right
// after a ',' or ';' and that such a character follows.
std::string CsvTextField(const std::string &text);

// The column names of a header line: a UTF-8 byte order mark and the line end dropped, quoted
// names unquoted.
std::vector<std::string> CsvHeaderNames(std::string line);
