/*
 * Defines both categories; each shows info and above, debug off by default.
 */
#include "LogCategories.h"

Q_LOGGING_CATEGORY(lcComm, "dravin.comm", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLink, "dravin.link", QtInfoMsg)
