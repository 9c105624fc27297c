// The per-track controls of the platform view, by track.
#include "tracks/platform.h"

#include <stdexcept>
#include <string>

#include "core/windows.h"

using layouts::TA1;
using layouts::TA5;

namespace tracks {

namespace {

// The row letter of each track names its slots (J5 .. JE); the masts and lamps of its signals and
// its other controls are listed per track.
KolejPeronu build(int n) {
    TA5& v = *A5;
    TA1& s = *A1;
    KolejPeronu k;
    k.number = n;
    switch (n) {
        case 1:
            k.slots = {v.J5, v.J6, v.J7, v.J8, v.J9, v.JA, v.JB, v.JC, v.JD, v.JE};
            k.left = {s.C19, s.C20, v.J0, {v.J1, v.J2, v.J3, v.J4}};
            k.right = {s.C31, s.C32, v.KA, {v.KB, v.KC, v.KD, v.KE}};
            k.stop = v.Stop1, k.board = v.Cil1, k.destination = v.CilZST1;
            k.orderLeft = v.Rozkaz1L, k.orderRight = v.Rozkaz1P;
            k.engine = v.Posun1, k.moveState = v.StavPosun1, k.moveSpeed = v.Rychlost1;
            k.moveLeft = v.TimerPosun1L, k.moveRight = v.TimerPosun1P;
            k.occupant = s.Kolej1;
            break;
        case 2:
            k.slots = {v.H5, v.H6, v.H7, v.H8, v.H9, v.HA, v.HB, v.HC, v.HD, v.HE};
            k.left = {s.C22, s.C23, v.H0, {v.H1, v.H2, v.H3, v.H4}};
            k.right = {s.C34, s.C35, v.IA, {v.IB, v.IC, v.ID, v.IE}};
            k.stop = v.Stop2, k.board = v.Cil2, k.destination = v.CilZST2;
            k.orderLeft = v.Rozkaz2L, k.orderRight = v.Rozkaz2P;
            k.engine = v.Posun2, k.moveState = v.StavPosun2, k.moveSpeed = v.Rychlost2;
            k.moveLeft = v.TimerPosun2L, k.moveRight = v.TimerPosun2P;
            k.occupant = s.Kolej2;
            break;
        case 3:
            k.slots = {v.L5, v.L6, v.L7, v.L8, v.L9, v.LA, v.LB, v.LC, v.LD, v.LE};
            k.left = {s.C25, s.C26, v.L0, {v.L1, v.L2, v.L3, v.L4}};
            k.right = {s.C37, s.C38, v.MA, {v.MB, v.MC, v.MD, v.ME}};
            k.stop = v.Stop3, k.board = v.Cil3, k.destination = v.CilZST3;
            k.orderLeft = v.Rozkaz3L, k.orderRight = v.Rozkaz3P;
            k.engine = v.Posun3, k.moveState = v.StavPosun3, k.moveSpeed = v.Rychlost3;
            k.moveLeft = v.Timerposun3L, k.moveRight = v.TimerPosun3P;
            k.occupant = s.Kolej3;
            break;
        case 4:
            k.slots = {v.F5, v.F6, v.F7, v.F8, v.F9, v.FA, v.FB, v.FC, v.FD, v.FE};
            k.left = {s.C28, s.C29, v.F0, {v.F1, v.F2, v.F3, v.F4}};
            k.right = {s.C40, s.C41, v.GA, {v.GB, v.GC, v.GD, v.GE}};
            k.stop = v.Stop4, k.board = v.Cil4, k.destination = v.CilZST4;
            k.orderLeft = v.Rozkaz4L, k.orderRight = v.Rozkaz4P;
            k.engine = v.Posun4, k.moveState = v.StavPosun4, k.moveSpeed = v.Rychlost4;
            k.moveLeft = v.TimerPosun4L, k.moveRight = v.TimerPosun4P;
            k.occupant = s.Kolej4;
            break;
        case 5:
            k.slots = {v.N5, v.N6, v.N7, v.N8, v.N9, v.NA, v.NB, v.NC, v.ND, v.NE};
            k.left = {s.C16, s.C17, v.N0, {v.N1, v.N2, nullptr, nullptr}};
            k.stop = v.Stop5, k.board = v.Cil5, k.destination = v.CilZST5;
            k.engine = v.Posun5, k.moveState = v.StavPosun5, k.moveSpeed = v.Rychlost5;
            k.moveLeft = v.TimerPosun5L, k.moveRight = v.TimerPosun5P;
            k.occupant = s.Kolej5;
            break;
        default:
            throw std::invalid_argument("no platform track " + std::to_string(n));
    }
    k.leftEnd = k.left.mast;
    k.rightEnd = n == 5 ? v.MA : k.right.mast;
    return k;
}

}  // namespace

bool KolejPeronu::isEmpty(int slot) const { return slots[size_t(slot)]->width() == A3->VozidloPrazdne->width(); }

KolejPeronu kolej(int n) { return build(n); }

}  // namespace tracks
