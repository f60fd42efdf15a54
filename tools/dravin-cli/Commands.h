// The subcommands of dravin-cli; each returns the exit status.
#pragma once

#include "CliOptions.h"

int RunPorts(const TCliOptions &options);
int RunScan(const TCliOptions &options);
int RunRead(const TCliOptions &options);
int RunProgram(const TCliOptions &options);
int RunErase(const TCliOptions &options);
int RunVerify(const TCliOptions &options);
int RunBatch(const TCliOptions &options);
