// Why a remote port (rfc2217://, socket://) cannot be opened, in words a user can act on: the
// name is unknown, nobody serves the port, the network has no way there, the server speaks
// something else or nothing at all.
#pragma once

#include "PortDiagnosis.h"

// `openErrno` is the errno the open gave (0: nothing is known to be wrong, the word is "remote");
// `refusal` what the server did instead of what was asked, when the port said so.
TPortDiagnosis DiagnoseRemote(const std::string &address, int openErrno,
                              const std::string &refusal = {});
