// The "pak" stream protocol: protocol + "::" + name opens the manager's entry of that name
// for reading.
#pragma once

#include "platform/stream.h"
#include "resources/pakfile_manager.h"

#include <memory>
#include <string>

namespace qv {

class TPakFileStreamFactory : public plat::StreamFactory {
public:
    std::shared_ptr<TPakFileManager> PakMan;
    std::string Protocoll;

    // A stream over the entry when the protocol is ours, no writing is asked, and the name
    // is known; null otherwise, so the stream layer asks the next factory.
    plat::StreamPtr CreateStream(const std::string& url, const std::string& protocol, const std::string& path,
                                 bool readable, bool writeable) override;
};

// Registers a factory for the manager ahead of every earlier one and returns it (the
// stream layer keeps it); with a null manager nothing is registered and null comes back.
std::shared_ptr<TPakFileStreamFactory> RegisterPakFileStream(std::shared_ptr<TPakFileManager> manager,
                                                             const std::string& protocol);

} // namespace qv
