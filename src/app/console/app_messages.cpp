#include "app/console/app_messages.h"

#include "alt_screens/panels/ui_manager.h"
#include "app/console/script.h"
#include "app/startup/personality.h"
#include "engine/host/message_box.h"
#include "shell/log.h"

namespace bw {

engine::HostHooks AppMessages::host_hooks()
{
    return {.on_background = OnEnterBackground, .on_foreground = OnEnterForeground, .on_quit = OnQuit};
}

void AppMessages::OnQuit()
{
    UIManager::OnQuit();
}

void AppMessages::OnRemoteDebugger(const std::string& text)
{
    if (!Personality::options().developer_mode)
        return;
    print(">", text);
    Script::run(text);
}

void AppMessages::close_connect_message()
{
    engine::show_message_box("connect fail!", "connect fail!");
}

} // namespace bw
