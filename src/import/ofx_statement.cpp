#include "import/ofx_statement.h"

#include <libofx/libofx.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "import/date_text.h"
#include "import/text_encoding.h"

namespace bank {

namespace {
std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return out;
}

// The text after `tag` up to the next '<' or line end, found between `from`
// and `to` in `upperText` and taken from `bytes` (the same text before upper-casing).
std::string tagValue(std::string_view upperText, std::string_view bytes, std::string_view tag,
                     size_t from, size_t to) {
    const size_t at = upperText.find(tag, from);
    if (at == std::string_view::npos || at >= to) return "";
    const size_t start = at + tag.size();
    size_t end = bytes.find_first_of("<\r\n", start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string value(bytes.substr(start, end - start));
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
    return value;
}

struct Blocks {
    std::map<std::string, std::string> posted;  // FITID -> DTPOSTED as written
    std::map<std::string, int> line;            // FITID -> the line its STMTTRN starts on
};

// The raw posting dates and lines of every STMTTRN, by FITID.
Blocks scanBlocks(std::string_view bytes) {
    Blocks blocks;
    const std::string text = upper(bytes);
    size_t at = 0, counted = 0;
    int line = 1;
    while ((at = text.find("<STMTTRN>", at)) != std::string::npos) {
        size_t end = text.find("</STMTTRN>", at);
        const size_t next = text.find("<STMTTRN>", at + 9);
        if (end == std::string::npos || (next != std::string::npos && next < end)) end = next;
        if (end == std::string::npos) end = text.size();
        for (; counted < at; ++counted) line += text[counted] == '\n';
        const std::string id = tagValue(text, bytes, "<FITID>", at, end);
        if (!id.empty()) {
            blocks.posted[id] = tagValue(text, bytes, "<DTPOSTED>", at, end);
            blocks.line[id] = line;
        }
        at = end;
    }
    return blocks;
}

struct Collected {
    Statement* out;
    const Blocks* blocks;
    const ReadProgress* progress;
};

int onTransaction(const struct OfxTransactionData data, void* user) {
    auto* c = static_cast<Collected*>(user);
    // libofx reads on to the end; the transactions after a stop are not kept.
    if (c->out->stopped) return 0;
    const std::size_t n = c->out->rows.size();
    if (*c->progress && n % 256 == 0 && !c->blocks->posted.empty() &&
        !(*c->progress)(std::min(1.0, double(n) / double(c->blocks->posted.size())))) {
        c->out->stopped = true;
        return 0;
    }
    Transaction t;
    if (data.fi_id_valid) t.bankId = data.fi_id;
    auto where = c->blocks->line.find(t.bankId);
    if (where != c->blocks->line.end()) t.line = where->second;
    if (data.account_id_valid && c->out->account.empty())
        c->out->account = plainText(data.account_id);
    if (data.name_valid) t.payee = plainText(fileTextToUtf8(data.name));
    if (data.memo_valid) t.memo = plainText(fileTextToUtf8(data.memo));
    if (!data.amount_valid) {
        t.problem = "the transaction has no amount (TRNAMT)";
    } else {
        const double cents = data.amount * 100.0;
        t.cents = std::int64_t(cents < 0 ? cents - 0.5 : cents + 0.5);
    }
    std::string posted;
    auto raw = c->blocks->posted.find(t.bankId);
    if (raw != c->blocks->posted.end()) posted = raw->second;
    if (posted.size() >= 8 && posted.find_first_not_of("0123456789") >= 8) {
        t.date = {std::stoi(posted.substr(0, 4)), std::stoi(posted.substr(4, 2)),
                  std::stoi(posted.substr(6, 2))};
        if (!isRealDate(t.date) && t.problem.empty())
            t.problem = "the date " + posted.substr(0, 8) + " does not exist";
    } else if (data.date_posted_valid) {
        struct tm utc {};
        const time_t when = data.date_posted;
        gmtime_r(&when, &utc);
        t.date = {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday};
    } else if (t.problem.empty()) {
        t.problem = "the transaction has no date (DTPOSTED)";
    }
    if (data.transactiontype_valid) {
        const bool card = data.account_ptr && data.account_ptr->account_type_valid &&
                          data.account_ptr->account_type == OfxAccountData::OFX_CREDITCARD;
        t.markedTransfer =
            data.transactiontype == OFX_XFER || (card && data.transactiontype == OFX_PAYMENT);
    }
    if (c->out->rows.size() <= kMaxTransactions) c->out->rows.push_back(std::move(t));
    return 0;
}

// libofx's message switches are globals: one read at a time.
std::mutex libofxInUse;
}  // namespace

Statement readOfxStatement(const std::string& path, std::string_view bytes, bool qfx,
                           const ReadProgress& progress) {
    Statement out;
    out.kind = qfx ? "QFX" : "OFX";
    if (upper(bytes.substr(bytes.size() > 4096 ? bytes.size() - 4096 : 0)).find("</OFX>") ==
        std::string::npos) {
        out.error = "it ends before its closing </OFX> tag (the file is cut short)";
        return out;
    }
    const Blocks blocks = scanBlocks(bytes);
    Collected collected{&out, &blocks, &progress};
    std::lock_guard<std::mutex> lock(libofxInUse);
    ofx_PARSER_msg = ofx_DEBUG_msg = ofx_DEBUG1_msg = ofx_DEBUG2_msg = ofx_DEBUG3_msg = 0;
    ofx_DEBUG4_msg = ofx_DEBUG5_msg = ofx_STATUS_msg = ofx_INFO_msg = 0;
    ofx_WARNING_msg = ofx_ERROR_msg = 0;
    LibofxContextPtr context = libofx_get_new_context();
    ofx_set_transaction_cb(context, onTransaction, &collected);
    const int result = libofx_proc_file(context, path.c_str(), AUTODETECT);
    libofx_free_context(context);
    if (out.stopped) {
        out.rows.clear();
        return out;
    }
    if (result != 0 && out.rows.empty()) {
        out.error = "libofx could not read it as OFX";
        return out;
    }
    if (out.rows.size() > kMaxTransactions) {
        out.rows.clear();
        out.error = tooManyTransactions();
        return out;
    }
    if (out.rows.empty() && blocks.posted.size() > 0) {
        out.error = "libofx found none of its transactions";
        return out;
    }
    return out;
}

}  // namespace bank
