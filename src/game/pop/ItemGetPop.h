#pragma once

#include <functional>
#include <string>

#include "shell/BasePop.h"

namespace game {

class ItemMC;

/// Shows the item that the stage has just handed over.
class ItemGetPop : public shell::BasePop {
public:
    ItemGetPop();

    /// `callback` gets the number of the item shown, once the closing has ended.
    void setCallBackFunction(std::function<void(int itemNo)> callback);
    void _open(const std::string& stageTag, int number);
    /// Whether the pop-up stands open.
    bool _loop() const;
    void _remove() override;

private:
    ItemMC& _itemMC;
    int itemNo = 0;
};

}  // namespace game
