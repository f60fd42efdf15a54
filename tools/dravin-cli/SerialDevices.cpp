/*
 * Lists the serial devices in /dev: the links under /dev/serial/by-id, sorted, then the ttyUSB and
 * ttyACM nodes as encoded paths.
 */
#include "SerialDevices.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

std::vector<std::string> ByIdLinks() {
    std::vector<std::string> links;
    // With ec, a missing by-id folder gives an empty list instead of throwing.
    std::error_code ec;
    for (const fs::directory_entry &entry : fs::directory_iterator("/dev/serial/by-id", ec))
        links.push_back(entry.path().string());
    std::sort(links.begin(), links.end());
    return links;
}

std::vector<std::string> UsbSerialNodes() {
    std::vector<std::string> nodes;
    const QDir dev(QStringLiteral("/dev"));
    // QDir::System is needed because device nodes are neither files nor folders.
    for (const QFileInfo &node :
         dev.entryInfoList({"ttyUSB*", "ttyACM*"}, QDir::System | QDir::NoDotAndDotDot))
        nodes.push_back(QFile::encodeName(node.absoluteFilePath()).toStdString());
    return nodes;
}
