// The batch's production record: a CSV file appended to, one line per servo, each row naming its
// run, station, operator and lot beside the servo's outcome.
#pragma once

#include "CliOptions.h"
#include "OutputFile.h"
#include "RecordFile.h"
#include "SetupFile.h"
#include "TDravin.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class TResult { Pass, Fail, Interrupted };

struct TServoRecord {
    int Sequence = 0;
    TResult Result = TResult::Fail;
    std::string Reason; // why it failed; beside a pass, the values it held out of range
    double CycleMs = 0;
    TDravin Before; // as the servo held it, also a value out of range
    std::optional<TDravin> After;
    bool PortGone = false;
};

// What a whole run records in each row beside the servo's own outcome.
struct TRunFacts {
    std::string RunId;
    std::string Station, Operator, Lot; // as given: ParseCommandLine took them on one line
    std::string Port, Device;           // shown escaped, as messages show them
    std::string SetupFile, SetupPath, SetupSha256;
};

// The facts of a run that starts now, on the port resolved to `devicePath`.
TRunFacts RunFactsOf(const TCliOptions &options, const TSetupFile &file,
                     const std::string &devicePath);

// The record a batch appends to, and the line end its rows take.
struct TBatchLog {
    std::unique_ptr<TRecordFile> File; // none: no log, or it was refused
    std::string LineEnd = "\n";        // as the header ends: "\n" or "\r\n"
};

// Opens the log of `options` for appending (none of the files `inputs`, nor anything but a
// file). Under the record's lock, a new file gets the header; an old one must start with this
// version's header (its names count, not how they are quoted, nor a byte order mark before
// them), else it is left as it is: a record of another version is refused naming a new file to
// start instead, a file that is no record of ours is refused too. A record that ends in a row
// cut short is cut back to its last whole row, as TellCut says. On failure says why and gives no
// file, with `exit` ExitUsage (refused) or ExitOutput (the record could not be written).
TBatchLog OpenLog(const TCliOptions &options, const std::vector<TFileIdentity> &inputs, int &exit);

// Appends one row whole under the record's lock; tells of a row cut short that another writer
// left. False when the row is not in the record (LogFailureCause says why).
bool AppendRow(TBatchLog &log, const std::string &row);

// Why the record could not be written, in words.
std::string LogFailureCause(const TRecordFile &log);

// One servo's row, ending in `lineEnd`. Its text cells are written as CsvTextField writes them.
std::string LogRow(const TRunFacts &run, const TServoRecord &record, const std::string &lineEnd);
