#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "import/bank_transaction.h"
#include "import/csv_layout.h"

// Reading a bank or card file whatever its kind: OFX, QFX, QIF or CSV,
// recognised from its content (and a ".qfx" name).
namespace bank {

// A larger file is refused before it is read.
inline constexpr std::size_t kMaxStatementBytes = std::size_t(256) << 20;
// A larger OFX or QFX file is refused: libofx, which reads them, takes some
// ten times the file in memory and a time that grows faster than the file
// (12 s for 11 MB), and cannot be stopped part way. A year of a bank's
// statement is a megabyte or two.
inline constexpr std::size_t kMaxOfxBytes = std::size_t(8) << 20;

enum class FileKind { Ofx, Qfx, Qif, Csv, Unknown };

// The kind of a file from its first bytes and its name.
FileKind recogniseKind(std::string_view bytes, const std::string& path);

struct StatementFile {
    Statement statement;              // error set when the file cannot be read
    std::optional<CsvLayout> layout;  // the layout a CSV file was read with
    // A CSV file whose dates fit more than one order, when its layout names
    // none: the orders, and the statement is empty until one is chosen.
    std::vector<DateOrder> openDateOrders;
};

// Reads the file at `path`. A CSV file is read with the saved layout named
// `layoutName`, else the one its header finds (see findCsvLayout);
// `dateOrder`, when given, settles the order of its dates.
// `progress` hears how far a long file's reading has come, and may stop it.
StatementFile readStatementFile(const std::string& path, const std::string& layoutName,
                                std::optional<DateOrder> dateOrder = std::nullopt,
                                const ReadProgress& progress = {});

}  // namespace bank
