// The screen panels, one shown at a time.
#pragma once

#include "engine/data/EnumCodec.h"

namespace game {

enum class PanelType {
    Unknown = 0,
    Game = 1,
    Vehicle = 2,
    ClothesShop = 3,
    GunShop = 4,
    Pause = 5,
    Dead = 6,
    Busted = 7,
    Map = 8,
    MainMenu = 9,
    Helicopter = 10,
    Bicycle = 11,
    Options = 12,
    CharacterSelector = 13,
    Flying = 14,
    Tank = 15,
    RewardSelection = 16,
    Respawn = 17,
    Mech = 18,
    QuestOffer = 19,
    QuestNotification = 20,
    QuestCompleted = 21,
    QuestFailed = 22,
    ATMOffer = 23,
    HackingScreen = 24,
    HackingResult = 25,
    SkateShop = 26,
    Airplane = 27,
    AirplaneSelection = 28,
    ExitGame = 29,
    DogShop = 30,
};

// The quest, ATM and hacking dialogs: modal panels that hold the game paused until their own buttons close
// them.
constexpr bool IsModalDialog(PanelType type) {
    switch (type) {
        case PanelType::QuestOffer:
        case PanelType::QuestNotification:
        case PanelType::QuestCompleted:
        case PanelType::QuestFailed:
        case PanelType::ATMOffer:
        case PanelType::HackingScreen:
        case PanelType::HackingResult:
            return true;
        default:
            return false;
    }
}

inline engine::EnumNames<PanelType> DescribeEnum(PanelType) {
    return {{PanelType::Unknown, "Unknown"},
            {PanelType::Game, "Game"},
            {PanelType::Vehicle, "Vehicle"},
            {PanelType::ClothesShop, "ClothesShop"},
            {PanelType::GunShop, "GunShop"},
            {PanelType::Pause, "Pause"},
            {PanelType::Dead, "Dead"},
            {PanelType::Busted, "Busted"},
            {PanelType::Map, "Map"},
            {PanelType::MainMenu, "MainMenu"},
            {PanelType::Helicopter, "Helicopter"},
            {PanelType::Bicycle, "Bicycle"},
            {PanelType::Options, "Options"},
            {PanelType::CharacterSelector, "CharacterSelector"},
            {PanelType::Flying, "Flying"},
            {PanelType::Tank, "Tank"},
            {PanelType::RewardSelection, "RewardSelection"},
            {PanelType::Respawn, "Respawn"},
            {PanelType::Mech, "Mech"},
            {PanelType::QuestOffer, "QuestOffer"},
            {PanelType::QuestNotification, "QuestNotification"},
            {PanelType::QuestCompleted, "QuestCompleted"},
            {PanelType::QuestFailed, "QuestFailed"},
            {PanelType::ATMOffer, "ATMOffer"},
            {PanelType::HackingScreen, "HackingScreen"},
            {PanelType::HackingResult, "HackingResult"},
            {PanelType::SkateShop, "SkateShop"},
            {PanelType::Airplane, "Airplane"},
            {PanelType::AirplaneSelection, "AirplaneSelection"},
            {PanelType::ExitGame, "ExitGame"},
            {PanelType::DogShop, "DogShop"}};
}

}  // namespace game
