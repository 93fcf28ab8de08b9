// A strict reader for the game's tables: UTF-8 comma-separated text with quoted fields (RFC 4180).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace hm {

struct CsvRecord {
    int line = 0;                  // the line the record starts on, from 1
    std::vector<std::string> fields;
    std::vector<int> fieldLines;   // the line each field starts on (a quoted field may span lines)
};

struct CsvError {
    int line = 0;    // 0: the file as a whole
    int column = 0;  // field number from 1; 0 when no field is concerned
    std::string message;
};

class CsvReader {
public:
    // Splits text into records. Lines may end in CRLF or LF; a leading byte-order mark is skipped and
    // lines that are wholly empty are ignored. On malformed text returns false with the first fault.
    static bool parse(std::string_view text, std::vector<CsvRecord>& records, CsvError& error);
    // The same for a file; a file that cannot be opened is an error on line 0.
    static bool readFile(const std::string& path, std::vector<CsvRecord>& records, CsvError& error);
};

}  // namespace hm
