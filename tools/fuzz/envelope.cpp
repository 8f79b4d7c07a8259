// A message from the call service, through the envelope decoder and the modules to the test script's listeners.
#include "fuzz.h"

#include "online/rpc/rpctest.h"
#include "shell/settings.h"

namespace {

// Without a host it has no connection, so the calls that the script makes are encoded and then dropped.
struct Script : FuzzRun {
    Script() { bw::rpctest::run(bw::Settings{}); }
};

} // namespace

void try_input(std::string_view input)
{
    static Script script;
    bw::TcpClientMgr::callback_by_tcp(engine::TcpEvent::packet, std::string(input));
    script.run.step();
}
