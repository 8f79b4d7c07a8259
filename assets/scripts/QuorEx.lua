-- Wraps the module loader so that AppMessages hears of every load, and adds `reload`.

local plain_require = require

function require(name)
    if package.loaded[name] then
        return package.loaded[name]
    end
    AppMessages.before_require(name)
    local value = plain_require(name)
    AppMessages.after_require(name)
    return value
end

-- Takes a module's name, or a module that has a _NAME.
function reload(module)
    local name = module
    if type(module) == "table" then
        name = module._NAME
    end
    if not name then
        error("expected arg #1 string or table got " .. tostring(name), 2)
    end
    if package.loaded[name] then
        collectgarbage("collect")
    end
    package.loaded[name] = nil
    require(name)
    AppMessages.reload_module(name)
end
