/*
 * Drops all of a component's subscriptions when it is destroyed; an override of OnDestroy must
 * call this one.
 */
#include "core/utils/EventHandlerBase.h"

#include "core/utils/EventsManager.h"

#include "engine/data/Reflect.h"

ENGINE_REGISTER(EventHandlerBase)

void EventHandlerBase::OnDestroy() { EventsManager::Instance()->UnsubscribeAll(this); }
