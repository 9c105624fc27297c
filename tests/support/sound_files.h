#pragma once
// The 22 wave files of the game, as they stand in the data directory's Data/Snd/.
namespace testing_support {

inline constexpr const char* GameSoundFiles[] = {
    "Telefon.wav",   "Induktor1.wav", "Induktor2.wav", "Induktor3.wav", "Hrtl1.wav",  "Hrtl2.wav",
    "Zvonek1.wav",   "Zvonek2.wav",   "Desticka1.wav", "Desticka2.wav", "Desticka3.wav", "Desticka4.wav",
    "Desticka5.wav", "Desticka6.wav", "IK.wav",        "ID.wav",        "Zavernik.wav", "Zaver1.wav",
    "Zaver2.wav",    "Zaver3.wav",    "Zaver4.wav",    "Zarazka.wav"};

}  // namespace testing_support
