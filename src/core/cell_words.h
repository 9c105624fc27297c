#pragma once
// The words that the game writes into its cells and compares them with: what a section, a track,
// a signal, a level crossing or a line stands at, the block drives' current source, and the
// departure of a train passing through. Each is written here once, and every part of the program
// that writes one or compares a cell with one names it from here, so that the part that writes a
// word and the part that reads it cannot spell it two ways.
//
// The texts are the player's: the state window shows them and takes them typed in, the aspect lists
// hold them, the step scripts set and expect them. A text only shown to the player (a message, a
// caption) stays with what shows it.
namespace core::words {

// What stands on a section or a track. A line section (A1.TratB1) holds a train's number or Free;
// an isolated section (A1.IKB, A1.IK7) and a track circuit of line C (A1.KO1 ... A1.KO5) Occupied
// or Free; a platform track (A1.Kolej1 ... A1.Kolej5) a train's number, ShuntingSet (a set that
// shunting brought there) or Free.
inline constexpr char Free[] = "Volná";
inline constexpr char Occupied[] = "Obsazená";
inline constexpr char ShuntingSet[] = "posun.díl";

// A signal's aspect (A1.C03 ... A1.C40), as its aspect list names it.
inline constexpr char Stop[] = "Stůj";
inline constexpr char Clear[] = "Volno";
inline constexpr char Caution[] = "Výstraha";
inline constexpr char FortyClear[] = "40 a volno";
inline constexpr char FortyCaution[] = "40 a výstraha";
inline constexpr char FortyForty[] = "40 a 40";
inline constexpr char CallingOn[] = "PN";
inline constexpr char OutOfOrder[] = "Porucha";  // a technical fault
// The shunting signal Se 1's aspects; "Posun dovolen" is also the exit signals' shunting aspect.
inline constexpr char ShuntingForbidden[] = "Posun zakázán";
inline constexpr char ShuntingAllowed[] = "Posun dovolen";

// A level crossing's state (A1.PZM, A1.PZA, A1.PZX).
inline constexpr char CrossingOpen[] = "Otevřený";
inline constexpr char CrossingClosing[] = "Uzavíraný";
inline constexpr char CrossingClosed[] = "Uzavřený";
inline constexpr char CrossingOpening[] = "Otevíraný";

// A line's working (A1.SmerA ... A1.SmerC): the semi-automatic block, or by telephone.
inline constexpr char Poloautoblok[] = "Poloautoblok";
inline constexpr char Telefonika[] = "Telefonika";

// The current source of the block drives (A1.Proud): the inductor, or the crank.
inline constexpr char InductorCurrent[] = "I";
inline constexpr char CrankCurrent[] = "K";

// A timetable row's departure (A2, column 7) of a train that passes through without stopping.
inline constexpr char PassesThrough[] = "pr.";

}  // namespace core::words
