#pragma once
// A test component for scenes under construction: adds 100 coins on its first frame.
#include "economy/resources/MainMoneyHandler.h"

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

class TestAddMoney : public engine::Component {
    ENGINE_TYPE(TestAddMoney, engine::Component)
public:
    void Start() override { MainMoneyHandler::Instance()->AddResource(100); }
};
