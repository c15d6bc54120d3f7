#pragma once

#include "common/writer/ALCXmlWriter.h"

#include <string>

class ALSHistory;

// Writes the reading history as the text of the history file:
//
//   <?xml version="1.0" encoding="utf-8"?>
//   <history>
//     <history-item date="2018-03-05 14:07:09" ref="C01|JHN.3"/>
//   </history>
//
// oldest item first, dates in the device's time zone without a zone. Values
// are escaped so that any reference text reads back as written.
class ALSHistoryWriter : public ALCXmlWriter {
public:
    ALSHistoryWriter() = default;

    // Starts a new text each time.
    std::string getHistoryXml(const ALSHistory& history);
};
