#include "Common/Data/Csv.h"

#include <string_view>
#include <utility>

#include "Common/FileAccess.h"

namespace {

/// 语法错误：有空行 (syntax error: blank line)
constexpr char kBlankLine[] = "\xD3\xEF\xB7\xA8\xB4\xED\xCE\xF3\xA3\xBA\xD3\xD0\xBF\xD5\xD0\xD0";

/// 语法错误： 转义字符 " 不能完成转义 或 引号字段结尾引号没有紧贴字段分隔符
/// (syntax error: a quote is neither doubled nor followed by a separator)
constexpr char kStrayQuote[] =
    "\xD3\xEF\xB7\xA8\xB4\xED\xCE\xF3\xA3\xBA \xD7\xAA\xD2\xE5\xD7\xD6\xB7\xFB \" "
    "\xB2\xBB\xC4\xDC\xCD\xEA\xB3\xC9\xD7\xAA\xD2\xE5 \xBB\xF2 "
    "\xD2\xFD\xBA\xC5\xD7\xD6\xB6\xCE\xBD\xE1\xCE\xB2\xD2\xFD\xBA\xC5"
    "\xC3\xBB\xD3\xD0\xBD\xF4\xCC\xF9\xD7\xD6\xB6\xCE\xB7\xD6\xB8\xF4\xB7\xFB";

/// 语法错误： 行分隔用了回车 \r。但未使用回车换行 \r\n (syntax error: CR without LF)
constexpr char kLoneCarriageReturn[] =
    "\xD3\xEF\xB7\xA8\xB4\xED\xCE\xF3\xA3\xBA "
    "\xD0\xD0\xB7\xD6\xB8\xF4\xD3\xC3\xC1\xCB\xBB\xD8\xB3\xB5 \\r"
    "\xA1\xA3\xB5\xAB\xCE\xB4\xCA\xB9\xD3\xC3\xBB\xD8\xB3\xB5\xBB\xBB\xD0\xD0 \\r\\n ";

/// 语法错误： 引号字段未闭合 (syntax error: quoted field not closed)
constexpr char kUnclosedQuote[] =
    "\xD3\xEF\xB7\xA8\xB4\xED\xCE\xF3\xA3\xBA "
    "\xD2\xFD\xBA\xC5\xD7\xD6\xB6\xCE\xCE\xB4\xB1\xD5\xBA\xCF";

/// Takes records off the front of a text. A step that returns false has set the error.
class RecordReader {
public:
    RecordReader(std::string_view text, std::string& error) : m_Rest(text), m_Error(error) {}

    bool AtEnd() const { return m_Rest.empty(); }

    bool ReadRecord(RawRow& record) {
        if (m_Rest.starts_with('\r') || m_Rest.starts_with('\n')) return Fail(kBlankLine);
        do {
            std::string& field = record.emplace_back();
            if (!Take('"')) {
                field = TakeUntil(",\r\n");
            } else if (!ReadQuoted(field)) {
                return false;
            }
        } while (Take(','));
        return ReadLineEnd();
    }

private:
    /// The rest of a field after its opening quote, where a doubled quote stands for one.
    bool ReadQuoted(std::string& field) {
        while (true) {
            field += TakeUntil("\"");
            if (!Take('"')) return Fail(kUnclosedQuote);
            if (!Take('"')) return true;
            field += '"';
        }
    }

    /// The last record needs no line end, and may stop in the middle of one.
    bool ReadLineEnd() {
        const bool afterCarriageReturn = Take('\r');
        if (AtEnd() || Take('\n')) return true;
        return Fail(afterCarriageReturn ? kLoneCarriageReturn : kStrayQuote);
    }

    bool Take(char byte) {
        const bool found = m_Rest.starts_with(byte);
        if (found) m_Rest.remove_prefix(1);
        return found;
    }

    std::string_view TakeUntil(std::string_view stops) {
        const std::string_view taken = m_Rest.substr(0, m_Rest.find_first_of(stops));
        m_Rest.remove_prefix(taken.size());
        return taken;
    }

    bool Fail(const char* error) {
        m_Error = error;
        return false;
    }

    std::string_view m_Rest;
    std::string& m_Error;
};

}  // namespace

void Csv::Parse(const std::string& text) {
    m_GridData.clear();
    m_Error.clear();
    RecordReader reader(text, m_Error);
    while (!reader.AtEnd()) {
        RawRow record;
        if (!reader.ReadRecord(record)) return;
        m_GridData.push_back(std::move(record));
    }
}

void Csv::Load(const std::string& path) {
    std::string text;
    ReadAll(path, text);
    Parse(text);
}

void Csv::ReadAll(const std::string& path, std::string& out) {
    FileAccess::ReadAll(path, out);
}
