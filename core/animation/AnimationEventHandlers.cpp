/*
 * Routes a clip's event key to game actions. OnAnimationEvent checks the function name and calls
 * the virtual OnEvent; group and combination handlers pass the key on through PassToHandlers,
 * while the sound and key handlers look it up in their own list and act on the first match. Awake
 * strips a handler from its own list, and the _passing flag catches the loops that run through
 * other handlers.
 */
#include "core/animation/AnimationEventHandler.h"
#include "core/animation/AnimationGroupEventHandler.h"
#include "core/animation/AnimationKeysEventHandler.h"
#include "core/animation/AnimationSoundsEventHandler.h"
#include "core/animation/CombineAnimationEventHandler.h"
#include "core/utils/EventsManager.h"
#include "media/sound/SoundManager.h"

#include "engine/data/Reflect.h"
#include "engine/log/Log.h"

#include <algorithm>

ENGINE_REGISTER(AnimationEventHandler)
ENGINE_REGISTER(AnimationGroupEventHandler)
ENGINE_REGISTER(CombineAnimationEventHandler)
ENGINE_REGISTER(AnimationSoundsEventHandler)
ENGINE_REGISTER(AnimationKeysEventHandler)

bool AnimationEventHandler::OnAnimationEvent(const engine::AnimationEvent& animationEvent) {
    // False means the event is not meant for this handler; true only says the name matched, even
    // when no entry knows the key.
    if (animationEvent.functionName != EventFunctionName) return false;
    OnEvent(animationEvent.stringParameter);
    return true;
}

void AnimationEventHandler::PassToHandlers(const std::vector<AnimationEventHandler*>& handlers, const std::string& eventKey) {
    // _passing belongs to this one handler: if A holds B and B holds A, A passes to B, B passes
    // back to A, and A stops there with the error.
    if (_passing) {
        engine::Log::Error(GetTypeInfo()->name + " on '" + GetName() + "' holds itself (through its handlers); the key \"" +
                           eventKey + "\" is not passed round again");
        return;
    }
    _passing = true;
    // A copy: a handler may change the list it was called from.
    std::vector<AnimationEventHandler*> list = handlers;
    // Checked just before each call, since an earlier handler in the list may have destroyed this
    // one.
    for (AnimationEventHandler* handler : list)
        if (engine::Object::IsAlive(handler)) handler->OnEvent(eventKey);
    _passing = false;
}

// Errors are logged before anything is erased, so the indices match the list as it was filled: for
// [this, A, this] it reports 0 and 2 and leaves [A].
void AnimationEventHandler::RefuseSelf(std::vector<AnimationEventHandler*>& handlers, const char* fieldName) {
    for (size_t i = 0; i < handlers.size(); ++i)
        if (handlers[i] == this)
            engine::Log::Error(GetTypeInfo()->name + " on '" + GetName() + "': " + fieldName + "[" + std::to_string(i) +
                               "] is the handler itself; it is left out");
    handlers.erase(std::remove(handlers.begin(), handlers.end(), this), handlers.end());
}

// ---------------------------------------------------------------- group and combination

void AnimationGroupEventHandler::Reflect(engine::Reflector<AnimationGroupEventHandler>& r) {
    r.Field("_handlers", &AnimationGroupEventHandler::_handlers);
}

void AnimationGroupEventHandler::Awake() { RefuseSelf(_handlers, "_handlers"); }

void AnimationGroupEventHandler::OnEvent(const std::string& eventKey) { PassToHandlers(_handlers, eventKey); }

void CombineAnimationEventHandler::Reflect(engine::Reflector<CombineAnimationEventHandler>& r) {
    r.Field("_eventHandlers", &CombineAnimationEventHandler::_eventHandlers);
}

void CombineAnimationEventHandler::Awake() { RefuseSelf(_eventHandlers, "_eventHandlers"); }

void CombineAnimationEventHandler::OnEvent(const std::string& eventKey) {
    AnimationEventHandler::OnEvent(eventKey);
    PassToHandlers(_eventHandlers, eventKey);
}

// ---------------------------------------------------------------- sounds and keys

void AnimationSoundsEventHandler::Reflect(engine::Reflector<AnimationSoundsEventHandler>& r) {
    r.Field("_eventInfos", &AnimationSoundsEventHandler::_eventInfos);
}

void AnimationSoundsEventHandler::OnEvent(const std::string& eventKey) {
    for (const EventInfo& info : _eventInfos)
        if (info.Key == eventKey) {
            SoundManager::Instance()->PlaySfx(info.Sound);
            return;
        }
}

void AnimationKeysEventHandler::Reflect(engine::Reflector<AnimationKeysEventHandler>& r) {
    r.Field("_infos", &AnimationKeysEventHandler::_infos);
}

void AnimationKeysEventHandler::OnEvent(const std::string& eventKey) {
    // An unknown key sends nothing, and a duplicate Key further down is never reached.
    for (const EventInfo& info : _infos)
        if (info.Key == eventKey) {
            EventsManager::Instance()->Send(info.EventKey);
            return;
        }
}
