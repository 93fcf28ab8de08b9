/*
 * Turns table text into records in a single forward pass, with one position and one line counter
 * shared by the helper lambdas. Outer loop turns make records, the loop inside them makes fields,
 * and a field is read either as quoted or as plain text. The first fault ends the pass; records
 * then holds those finished before it.
 */
#include "data/CsvReader.h"

#include <fstream>
#include <sstream>

namespace hm {
namespace {

// Length of the UTF-8 sequence starting at text[i], or 0 when it is not valid UTF-8.
size_t utf8Length(std::string_view text, size_t i) {
    unsigned char c = text[i];
    size_t n;
    unsigned min;
    if (c < 0x80) return 1;
    // min is the smallest code point that needs this length. It rejects overlong forms: C0 80
    // would decode to 0, which is below 0x80.
    if ((c & 0xE0) == 0xC0) n = 2, min = 0x80;
    else if ((c & 0xF0) == 0xE0) n = 3, min = 0x800;
    else if ((c & 0xF8) == 0xF0) n = 4, min = 0x10000;
    else return 0;
    if (i + n > text.size()) return 0;
    // Keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    unsigned cp = c & (0xFF >> (n + 1));
    for (size_t k = 1; k < n; ++k) {
        unsigned char d = text[i + k];
        if ((d & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (d & 0x3F);
    }
    // Surrogates D800 to DFFF are not characters in UTF-8.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

bool CsvReader::parse(std::string_view text, std::vector<CsvRecord>& records, CsvError& error) {
    records.clear();
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    int line = 1;
    size_t i = 0;
    const size_t n = text.size();
    auto fail = [&](int atLine, int column, std::string message) {
        error = CsvError{atLine, column, std::move(message)};
        return false;
    };
    auto isLineEnd = [&](size_t at) { return text[at] == '\n' || (text[at] == '\r' && at + 1 < n && text[at + 1] == '\n'); };
    // Call only where isLineEnd holds; it steps over CRLF or LF and counts one line.
    auto skipLineEnd = [&]() {
        if (text[i] == '\r') ++i;
        ++i;
        ++line;
    };

    while (i < n) {
        // A wholly empty line separates nothing and is skipped.
        if (isLineEnd(i)) {
            skipLineEnd();
            continue;
        }
        CsvRecord record;
        record.line = line;
        while (true) {
            std::string field;
            int fieldLine = line;
            int column = int(record.fields.size()) + 1;
            if (i < n && text[i] == '"') {
                ++i;
                while (true) {
                    if (i >= n) return fail(fieldLine, column, "the quoted field is never closed");
                    char c = text[i];
                    if (c == '"') {
                        // A doubled quote stands for one: "a""b" reads as a"b.
                        if (i + 1 < n && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // CRLF inside quotes is stored as a single LF, so the text does not depend on
                    // the file's line endings.
                    if (c == '\r' && i + 1 < n && text[i + 1] == '\n') {
                        field += '\n';
                        i += 2;
                        ++line;
                        continue;
                    }
                    // Only counts the line; the LF itself is appended below like other characters.
                    if (c == '\n') ++line;
                    size_t len = utf8Length(text, i);
                    if (len == 0) return fail(line, column, "the text is not valid UTF-8");
                    field.append(text.substr(i, len));
                    i += len;
                }
                if (i < n && text[i] != ',' && !isLineEnd(i))
                    return fail(line, column, "unexpected text after the closing quote");
            } else {
                while (i < n && text[i] != ',' && !isLineEnd(i)) {
                    if (text[i] == '"') return fail(line, column, "a quote inside an unquoted field");
                    if (text[i] == '\r') return fail(line, column, "a carriage return without a line feed");
                    size_t len = utf8Length(text, i);
                    if (len == 0) return fail(line, column, "the text is not valid UTF-8");
                    field.append(text.substr(i, len));
                    i += len;
                }
            }
            record.fields.push_back(std::move(field));
            record.fieldLines.push_back(fieldLine);
            // A comma always promises another field, so "a," gives two fields, the second empty.
            if (i < n && text[i] == ',') {
                ++i;
                continue;
            }
            break;
        }
        records.push_back(std::move(record));
        // The field loop stopped at a line end or at the end of the text, so skipping is right
        // whenever text is left.
        if (i < n) skipLineEnd();
    }
    return true;
}

// Opened in binary so that CRLF reaches parse unchanged on every platform.
bool CsvReader::readFile(const std::string& path, std::vector<CsvRecord>& records, CsvError& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        records.clear();
        error = CsvError{0, 0, "the file cannot be opened"};
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return parse(buffer.str(), records, error);
}

}  // namespace hm
