#pragma once

#include <array>
#include <string>

namespace orvandel {

// What the main window shows of the game: every caption, tag, tool tip, check mark and enabled
// state that the game changes. The window renders this and nothing else; the starting values are
// the window's stored properties.
struct ControlState {
    struct Button {
        std::string caption;
        std::string tag;
        std::string toolTip;
        bool enabled = true;
    };
    struct MenuItem {
        std::string caption;
        bool enabled = true;
        bool checked = false;
    };
    struct Label {
        std::string caption;
        bool enabled = true;
    };

    Button btnDeal{"&Deal", "", "", true};
    MenuItem mnuDeal{"&Deal", false, false};
    std::array<Button, 5> btnCard{
        Button{"Hold", "0", "Hold this card", false}, Button{"Hold", "0", "Hold this card", false},
        Button{"Hold", "0", "Hold this card", false}, Button{"Hold", "0", "Hold this card", false},
        Button{"Hold", "0", "Hold this card", false}};
    std::array<Label, 5> lblCard{};
    std::array<MenuItem, 5> mnuCard{
        MenuItem{"Card &1", false, false}, MenuItem{"Card &2", false, false},
        MenuItem{"Card &3", false, false}, MenuItem{"Card &4", false, false},
        MenuItem{"Card &5", false, false}};
    MenuItem mnuTips{"&Tips", true, true};
    bool btnIncreaseEnabled = true;
    bool btnDecreaseEnabled = false;
    bool mnuSaveGameEnabled = false;
    bool toolbarSaveGameEnabled = false; // tool-bar button 3, "SaveGame"

    // Highlight of the pay-table label of each category; index 0 (no win) is never set.
    std::array<bool, 10> payLabelHighlighted{};

    std::string txtBet = "5";
    std::string txtTotal = "100";

    // Picture number shown in imgCard1 to imgCard5; 0 while no picture was assigned.
    std::array<int, 5> imgCard{};
};

} // namespace orvandel
