#pragma once
// A calculation kept in a file: UTF-8 JSON, "format": "zolk-calculation", "version": 1, every
// input as typed with the units it was typed in, the choices by their names, and the page
// shown. Reading is all or nothing: a calculation, or the reason there is none.
#include "calculation/calculation.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace zolk {

struct SavedCalculation {
    Calculation calculation;
    int page = 0; // 0 Material .. 4 Disclaimer
};

// Files beyond this are no calculation this program wrote.
inline constexpr qint64 kMaxCalculationFileSize = 1 << 20;

// The file's bytes: indented JSON, keys by readable names.
QByteArray CalculationFileBytes(const SavedCalculation& saved);

struct FileReading {
    std::optional<SavedCalculation> saved; // set when the file is a whole calculation
    QString error;                         // else why not, for a message
    // With a calculation: each group of inputs the file leaves out, as a sentence ("the file
    // gives no beam: the start values are used"); the calculation holds the start values there.
    QStringList missing;
};

// Reads a file's bytes. A key the file lacks takes its value from start; a key this program
// does not know is passed over. Bad JSON (with its line and column), another format, a newer
// version, a value of the wrong type or an unknown name refuse the whole file.
FileReading ReadCalculationFile(const QByteArray& bytes, const SavedCalculation& start);

// Reads the file at path as above; a file that cannot be read, or is too large, is refused
// with the reason.
FileReading ReadCalculationFileAt(const QString& path, const SavedCalculation& start);

// Writes the bytes to path whole or not at all: an old file there survives a failed write.
// False with the reason in error.
bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString* error);

} // namespace zolk
