/*
 * Opens archive entries as read streams: once registered, the factory answers a request by looking
 * its path up in the manager it shares.
 */
#include "resources/pak_stream_factory.h"

namespace qv {

plat::StreamPtr TPakFileStreamFactory::CreateStream(const std::string&, const std::string& protocol,
                                                    const std::string& path, bool, bool writeable) {
    // The match is exact, case included.
    if (protocol != Protocoll) return nullptr;
    if (writeable) return nullptr; // entries are read-only
    if (!PakMan) return nullptr;
    const auto item = PakMan->GetItem(path);
    if (!item) return nullptr;
    return item->GetStream();
}

std::shared_ptr<TPakFileStreamFactory> RegisterPakFileStream(std::shared_ptr<TPakFileManager> manager,
                                                             const std::string& protocol) {
    if (!manager) return nullptr;
    auto factory = std::make_shared<TPakFileStreamFactory>();
    factory->PakMan = std::move(manager);
    factory->Protocoll = protocol;
    // Registered only once both fields are filled, so no request can reach a factory without its
    // manager.
    plat::RegisterStreamFactory(factory);
    return factory;
}

} // namespace qv
