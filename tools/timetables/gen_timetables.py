#!/usr/bin/env python3
"""Writes our own timetable files and the vehicle list of the bundled data directory.

    python3 tools/timetables/gen_timetables.py data

Each timetable is a list of trains with the time the train wants to run; the generator lays them
out as a dispatcher's office would plan them: a single-track line holds one train at a time
(with two minutes between a train's arrival and the next train entering the line), a train waits
at the neighbour or at a platform until its line is free, and each standing train gets a
platform track of its own. Then it checks what makes a day playable (the running times the
station-end features need, the first trains after the default start, no more trains in play than
the timetable grid has rows for each group) and writes the files: Windows-1250 text with CR LF,
30 header lines, then one train per line in the fixed columns of the format.

The output is committed; the generator is deterministic, so an unchanged program rewrites the
same bytes, and the tests GeneratedFiles.data/Gvd and GeneratedFiles.data/Data/Vozy fail while the
committed files differ from what it writes (tools/README.md).
"""
import os
import sys

# ---- the vehicle list: number n is line n - 1 -----------------------------------------------
VEHICLES = [
    "T478_1.bmp",    # 1  diesel locomotive T 478.1
    "T478_3.bmp",    # 2  diesel locomotive T 478.3
    "T466_2.bmp",    # 3  diesel locomotive T 466.2
    "T435_0.bmp",    # 4  diesel locomotive T 435.0
    "T669_0.bmp",    # 5  diesel locomotive T 669.0
    "T679_1.jpg",    # 6  diesel locomotive T 679.1
    "M131_1.bmp",    # 7  railbus M 131.1
    "M152_0.bmp",    # 8  railcar M 152.0
    "Btax.bmp",      # 9  its trailer
    "M240_0.bmp",    # 10 railcar M 240.0
    "P475_1.jpg",    # 11 steam locomotive 475.1
    "Tendr475.jpg",  # 12 its tender
    "Y_A.bmp",       # 13 first-class coach
    "Y_B.bmp",       # 14 second-class coach
    "Y_BDs.bmp",     # 15 second class with a luggage room
    "Bdt.bmp",       # 16 local coach
    "Ci.bmp",        # 17 two-axle wooden coach
    "Ds.bmp",        # 18 luggage van
    "WR.bmp",        # 19 dining car
    "WLAB.jpg",      # 20 sleeping car
    "Eas.bmp",       # 21 open wagon, four axles
    "Es.bmp",        # 22 open wagon, two axles
    "Gbs.bmp",       # 23 covered wagon
    "Zaes.bmp",      # 24 tank wagon
    "Res.bmp",       # 25 flat wagon with timber
    "Falls.bmp",     # 26 hopper wagon
    "Uacs.bmp",      # 27 cement silo wagon
    "Ibs.bmp",       # 28 refrigerated wagon
]
VEHICLE_DIR = "Data\\Vozy\\"
VEHICLE_LIST = VEHICLE_DIR + "Vozidla.txt"
V = {name.split(".")[0]: i + 1 for i, name in enumerate(VEHICLES)}


def consist(*names):
    """Ten vehicle numbers of three digits; '-' is an empty place (000), missing ones too."""
    nums = [0 if n == "-" else V[n] for n in names]
    assert len(nums) <= 10, names
    nums += [0] * (10 - len(nums))
    return "".join("%03d" % n for n in nums)


# Train consists by kind.
R_LONG = consist("T478_3", "Y_BDs", "Y_B", "Y_B", "Y_B", "WR", "Y_A", "Y_A")
R_NIGHT = consist("T478_3", "Ds", "Y_B", "Y_B", "WLAB", "WLAB", "Y_A")
SP = consist("T478_1", "Y_BDs", "Y_B", "Y_B", "Y_A")
OS_LOCO = consist("T478_1", "Bdt", "Bdt", "Bdt")
OS_RAILCAR = consist("M240_0", "Btax")
OS_SHORT = consist("M152_0", "Btax")
OS_BUS = consist("M131_1")
PN_MIXED = consist("T679_1", "Eas", "Eas", "Gbs", "Gbs", "Zaes", "Zaes", "Zaes", "Ibs")
PN_COAL = consist("T679_1", "Falls", "Falls", "Falls", "Falls", "Falls", "Falls", "Eas", "Eas")
PN_CEMENT = consist("T669_0", "Uacs", "Uacs", "Uacs", "Uacs", "Res", "Res")
MN = consist("T466_2", "Gbs", "Es", "Es", "Zaes", "Res")
VN = consist("T435_0", "Es", "Es", "Es")
LV = consist("T669_0")

# Categories: below 17 fast trains, 17 to 19 passenger trains, 20 and above freight trains.
R, SPE = 11, 12              # rychlík, spěšný vlak
OS, SV = 17, 18              # osobní vlak, zvláštní vlak
PN, MNC, VNC, LV_CAT = 20, 22, 23, 24   # průběžný, manipulační, vyrovnávkový nákladní vlak, lokomotivní vlak

LINES = "ABC"
# The station ends' features (distant signal warning, the stop at the entrance signal, the hand
# over to the entry timer) need this much running time in from each line.
MIN_RUN_IN = {"A": 8, "B": 4, "C": 2}
GROUP_ROWS = {"A": 4, "B": 5, "C": 7}
HEADWAY = 2          # minutes between a train leaving a line and the next entering it
DEFAULT_START = 7 * 60 + 20


def hm(t):
    t %= 24 * 60
    return "%d:%02d" % (t // 60, t % 60)


def field(t):
    t %= 24 * 60
    return "%02d%02d" % (t // 60, t % 60)


def minutes(text):
    h, m = text.split(":")
    return int(h) * 60 + int(m)


class Train:
    """One train: from a line ('A', 'B', 'C') or from here ('-'), to a line or here.

    `at` is when it wants to leave the neighbour (or, starting here, to leave here); `run_in`,
    `dwell` and `run_out` are minutes. A through train (`passes`) does not stop: its arrival is its
    departure, and the file marks it with '2' (or '4' when `flag4`)."""

    def __init__(self, cat, number, frm, at, run_in, to, run_out, vehicles, remark="", dwell=3,
                 track=None, passes=False, flag4=False):
        self.cat, self.number, self.frm, self.to = cat, number, frm, to
        self.want = minutes(at) if isinstance(at, str) else at
        self.run_in, self.run_out, self.dwell = run_in, run_out, 0 if passes else dwell
        self.vehicles, self.remark, self.track_pref = vehicles, remark, track
        self.passes, self.flag4 = passes, flag4

    def first(self):
        """When it leaves the neighbour, or here when it starts here."""
        return self.dep_n if self.frm != "-" else self.dep

    def last(self):
        """When it reaches the neighbour, or here when it ends here."""
        return self.arr_n if self.to != "-" else self.arr

    def group(self):
        return "A" if self.cat < 17 else "B" if self.cat < 20 else "C"


def conflicts(busy, start, end):
    return any(start < e + HEADWAY and s < end + HEADWAY for s, e in busy)


def plan(trains):
    """Lays the trains out in the order they want to run; returns them with their times."""
    busy = {line: [] for line in LINES}
    tracks = {k: [] for k in "1234"}
    for t in sorted(trains, key=lambda t: t.want):
        start = t.want
        while True:
            if t.frm != "-":
                t.dep_n, t.arr = start, start + t.run_in
                if conflicts(busy[t.frm], t.dep_n, t.arr):
                    start += 1
                    continue
                t.dep = t.arr + t.dwell
            else:
                t.dep = start
            if t.to != "-":
                while conflicts(busy[t.to], t.dep, t.dep + t.run_out):
                    if t.passes or t.frm == "-":
                        break
                    t.dep += 1
                if conflicts(busy[t.to], t.dep, t.dep + t.run_out):
                    start += 1
                    continue
                t.arr_n = t.dep + t.run_out
            break
        if t.frm != "-":
            busy[t.frm].append((t.dep_n, t.arr))
        if t.to != "-":
            busy[t.to].append((t.dep, t.arr_n))
        # A platform track: a starting train stands there a quarter of an hour before, a train
        # that ends here a quarter of an hour after.
        stand_from = t.arr if t.frm != "-" else t.dep - 15
        stand_to = t.dep if t.to != "-" else t.arr + 15
        order = ([t.track_pref] if t.track_pref else []) + [k for k in "1234" if k != t.track_pref]
        for k in order:
            if not conflicts(tracks[k], stand_from, stand_to):
                t.track = k
                tracks[k].append((stand_from, stand_to))
                break
        else:
            raise SystemExit("train %d: no platform track free at %s" % (t.number, hm(stand_from)))
    return sorted(trains, key=Train.first)


def check(name, trains, night=False):
    """What makes the day playable."""
    numbers = [t.number for t in trains]
    assert len(numbers) == len(set(numbers)), name + ": a train number twice"
    for t in trains:
        if t.frm != "-":
            assert t.run_in >= MIN_RUN_IN[t.frm], "%s: train %d runs in too fast" % (name, t.number)
        due = t.first() - 5
        if not night:
            assert due >= DEFAULT_START, "%s: train %d is due before %s" % (name, t.number, hm(DEFAULT_START))
    # Trains in play per group: from falling due to the report of their arrival at the neighbour
    # (or at the platform, for a train that ends here), a few minutes after.
    for group, rows in GROUP_ROWS.items():
        spans = []
        for t in trains:
            if t.group() != group:
                continue
            spans.append((t.first() - 5, t.last() + 3))
        for s, _ in spans:
            at_once = sum(1 for s2, e2 in spans if s2 <= s < e2)
            assert at_once <= rows - 1, "%s: %d trains of group %s at %s" % (name, at_once, group, hm(s))


def line(t):
    """The train's line of the file, as text (position comments from the format)."""
    inbound = t.frm != "-"
    outbound = t.to != "-"
    origin = "0" if not inbound else str(LINES.index(t.frm) + 1)
    dest = "0" if not outbound else str(LINES.index(t.to) + 1)
    s = "%02d%05d" % (t.cat, t.number)                                  # 0-6
    s += origin                                                          # 7
    s += (field(t.dep_n) + field(t.arr) + "%02d" % t.run_in) if inbound else " " * 10   # 8-17
    s += "  "                                                            # 18-19
    s += t.track                                                         # 20
    s += ("4" if t.flag4 else "2") if t.passes else "0"                  # 21
    s += dest                                                            # 22
    s += (field(t.dep) + field(t.arr_n) + "%02d" % t.run_out) if outbound else " " * 10   # 23-32
    s += "    "                                                          # 33-36
    s += t.vehicles                                                      # 37-66
    assert len(s) == 67
    return s + t.remark


def write(path, lines):
    data = "\r\n".join(lines) + "\r\n"
    with open(path, "wb") as f:
        f.write(data.encode("cp1250"))


def timetable(path, title, neighbour_b, comment, trains, vehicle_list=VEHICLE_LIST, night=False):
    trains = plan(trains)
    check(os.path.basename(path), trains, night)
    header = [title, "Tesmar ŽST Lorenov", "num-code", "Grafikon ŽST Lorenov", "",
              vehicle_list, neighbour_b]
    header += ["; " + c for c in comment]
    header += [""] * (30 - len(header))
    assert len(header) == 30
    write(path, header + [line(t) for t in trains])
    return trains


# ---- the timetables -------------------------------------------------------------------------

def weekday():
    """A busy weekday: fast, passenger and freight trains on all three lines, 7:30 to 20:30."""
    trains = []
    for k in range(6):
        base = 7 * 60 + 30 + 120 * k
        even = k % 2 == 0
        n = 2 * k
        # Locals: a train from Kralín that turns back here, or runs on to Česká Hutnice.
        if even:
            trains.append(Train(OS, 6001 + n, "A", base, 13, "A", 13, OS_LOCO, "Os", dwell=10, track="3"))
        else:
            trains.append(Train(OS, 6101 + n, "A", base, 13, "B", 12, OS_LOCO, "Os", dwell=4, track="3"))
        trains.append(Train(OS, 2601 + 2 * n, "B", base + 2, 12, "C", 8, OS_RAILCAR, "Os", dwell=5, track="2"))
        trains.append(Train(OS, 2620 + n, "C", base + 26, 8, "B", 12, OS_RAILCAR, "Os", dwell=4, track="2"))
        # Fast trains between Kralín východ and Viktorín, in turn each way.
        if even:
            trains.append(Train(R, 911 + n, "C", base + 40, 6, "A", 11, R_LONG, "R, jídelní vůz", dwell=2, track="1"))
        else:
            trains.append(Train(R, 910 + n, "A", base + 40, 11, "C", 6, R_LONG, "R, jídelní vůz", dwell=2, track="1"))
        # Through freight between Kralín and Česká Hutnice.
        if even:
            trains.append(Train(PN, 54301 + n, "A", base + 55, 17, "B", 15, PN_MIXED, "Pn", dwell=6, track="4"))
        else:
            trains.append(Train(PN, 54300 + n, "B", base + 55, 15, "A", 17, PN_COAL, "Pn uhlí", dwell=6, track="4"))
        # The pick-up goods from Viktorín ends here; in the other cycles it goes out again.
        if even:
            trains.append(Train(MNC, 84401 + n, "C", base + 78, 10, "-", 0, MN, "Mn", track="4"))
        else:
            trains.append(Train(MNC, 84400 + n, "-", base + 80, 0, "C", 10, MN, "Mn", track="4"))
        trains.append(Train(OS, 2603 + 2 * n, "B", base + 92, 12, "C", 8, OS_SHORT, "Os", dwell=4, track="3"))
        if even:
            trains.append(Train(SPE, 1841 + n, "A", base + 100, 11, "B", 10, SP, "Sp", dwell=2, track="1"))
        else:
            trains.append(Train(SPE, 1840 + n, "B", base + 100, 10, "A", 11, SP, "Sp", dwell=2, track="1"))
    # The evening.
    trains.append(Train(OS, 6013, "A", "19:35", 13, "A", 13, OS_LOCO, "Os", dwell=10, track="3"))
    trains.append(Train(OS, 2625, "B", "19:40", 12, "C", 8, OS_RAILCAR, "Os", track="2"))
    trains.append(Train(R, 923, "C", "20:05", 6, "A", 11, R_LONG, "R", dwell=2, track="1"))
    trains.append(Train(VNC, 66501, "C", "20:20", 10, "B", 15, VN, "Vn", dwell=5, track="4"))
    return trains


def night():
    """A quiet night: a night express with sleeping cars, a few freight trains, the last and the
    first locals. One train leaves Kralín at midnight exactly."""
    return [
        Train(OS, 2641, "B", "21:05", 12, "C", 8, OS_SHORT, "Os", track="2"),
        Train(OS, 2642, "C", "21:42", 8, "B", 12, OS_SHORT, "Os", track="2"),
        Train(R, 611, "A", "22:10", 12, "C", 7, R_NIGHT, "R, lůžkové vozy", dwell=3, track="1"),
        Train(PN, 54341, "B", "22:50", 16, "A", 18, PN_MIXED, "Pn", dwell=8, track="4"),
        Train(OS, 6041, "A", "22:35", 14, "A", 14, OS_LOCO, "Os, poslední", dwell=10, track="3"),
        Train(PN, 54340, "A", 24 * 60, 18, "B", 16, PN_COAL, "Pn", dwell=10, track="4"),
        Train(MNC, 84441, "C", 24 * 60 + 95, 11, "-", 0, MN, "Mn", track="4"),
        Train(LV_CAT, 77340, "-", 24 * 60 + 160, 0, "A", 14, LV, "Lv", track="3"),
        Train(PN, 54343, "B", 24 * 60 + 230, 16, "A", 18, PN_CEMENT, "Pn cement", dwell=6, track="4"),
        Train(OS, 2644, "-", 24 * 60 + 270, 0, "B", 12, OS_RAILCAR, "Os, první", track="2"),
        Train(OS, 2645, "C", 24 * 60 + 285, 8, "B", 12, OS_SHORT, "Os", dwell=20, track="3"),
        Train(R, 610, "C", 24 * 60 + 315, 7, "A", 12, R_NIGHT, "R, lůžkové vozy", dwell=3, track="1"),
    ]


def closure():
    """Engineering works between Přívratice and Česká Hutnice: line B ends at the halt, served by
    a railbus shuttle that starts and ends here; lines A and C run as on a weekday."""
    trains = []
    for k in range(5):
        base = 7 * 60 + 30 + 120 * k
        n = 2 * k
        # The shuttle: out to Přívratice and back, 6 minutes each way.
        trains.append(Train(OS, 2701 + n, "-", base + 5, 0, "B", 6, OS_BUS, "Os náhradní", track="2"))
        trains.append(Train(OS, 2702 + n, "B", base + 20, 6, "-", 0, OS_BUS, "Os náhradní", track="2"))
        trains.append(Train(OS, 2751 + n, "-", base + 65, 0, "B", 6, OS_BUS, "Os náhradní", track="2"))
        trains.append(Train(OS, 2752 + n, "B", base + 80, 6, "-", 0, OS_BUS, "Os náhradní", track="2"))
        if k % 2 == 0:
            trains.append(Train(R, 931 + n, "C", base + 30, 6, "A", 11, R_LONG, "R", dwell=2, track="1"))
        else:
            trains.append(Train(R, 930 + n, "A", base + 30, 11, "C", 6, R_LONG, "R", dwell=2, track="1"))
        trains.append(Train(OS, 6201 + n, "A", base + 50, 13, "A", 13, OS_LOCO, "Os", dwell=10, track="3"))
    trains.append(Train(PN, 54401, "A", "8:45", 17, "C", 10, PN_CEMENT, "Pn objížďka", dwell=8, track="4"))
    trains.append(Train(PN, 54402, "C", "13:40", 10, "A", 17, PN_MIXED, "Pn objížďka", dwell=8, track="4"))
    trains.append(Train(MNC, 84461, "B", "10:50", 7, "-", 0, consist("T435_0", "Res", "Res", "Eas"),
                        "Mn stavební", track="4"))
    trains.append(Train(MNC, 84462, "-", "15:50", 0, "B", 7, consist("T435_0", "Falls", "Falls", "Falls"),
                        "Mn štěrk", track="4"))
    return trains


def sunday():
    """A summer Sunday: a steam special and its empty return, fast trains passing through,
    trains that start and end here, and every vehicle of the list at least once."""
    nostalgia = consist("P475_1", "Tendr475", "Ci", "Ci", "Ci", "Ci", "Ds")
    return [
        Train(OS, 2801, "-", "7:40", 0, "C", 8, consist("M152_0", "Btax"), "Os", track="2"),
        Train(R, 941, "C", "7:50", 6, "A", 11, consist("T478_3", "Y_BDs", "Y_B", "Y_B", "WR", "Y_A", "-", "Y_A"),
              "R projíždí", track="1", passes=True),
        Train(OS, 2802, "C", "8:20", 8, "-", 0, consist("M152_0", "Btax"), "Os", track="2"),
        Train(SV, 19001, "A", "9:05", 14, "C", 9, nostalgia, "Nostalgický vlak s parní lokomotivou 475.1",
              dwell=20, track="3"),
        Train(R, 940, "A", "9:40", 11, "B", 10, consist("T478_1", "Y_BDs", "Y_B", "Y_B", "Y_A"),
              "R projíždí", track="1", passes=True, flag4=True),
        Train(OS, 2803, "B", "10:15", 12, "-", 0, consist("M240_0"), "Os končí", track="2"),
        Train(LV_CAT, 77401, "-", "10:50", 0, "A", 14, consist("T466_2", "T435_0"), "Lv", track="4"),
        Train(OS, 2804, "-", "11:30", 0, "B", 12, consist("M240_0", "Btax"), "Os", track="2"),
        Train(PN, 54501, "A", "12:05", 17, "B", 15,
              consist("T679_1", "Eas", "Es", "Gbs", "Zaes", "Res", "Falls", "Uacs", "Ibs"),
              "Pn projíždí", track="4", passes=True),
        Train(OS, 6301, "A", "12:50", 13, "-", 0, consist("T478_1", "Bdt", "Bdt", "-", "Y_B"), "", track="3"),
        Train(OS, 2805, "C", "13:30", 8, "B", 12, consist("M131_1"), "Os", track="2"),
        Train(SV, 19002, "C", "15:20", 9, "A", 14, nostalgia, "Nostalgický vlak, zpět", dwell=15, track="3"),
        Train(OS, 6302, "-", "16:05", 0, "A", 13, consist("T478_1", "Bdt", "Bdt", "Y_B"), "Os", track="3"),
        Train(R, 943, "B", "16:40", 10, "A", 11, consist("T478_3", "Y_BDs", "Y_B", "Y_B", "WLAB", "Y_A"),
              "R projíždí, lůžkový vůz", track="1", passes=True),
        Train(VNC, 66601, "B", "17:30", 15, "-", 0, consist("T669_0", "Es", "Es", "Eas", "Eas"), "Vn končí", track="4"),
        Train(OS, 2806, "-", "18:10", 0, "C", 8, consist("M152_0", "Btax"), "Os", track="2"),
        Train(OS, 2807, "C", "18:45", 8, "-", 0, consist("M152_0", "Btax"), "Os končí", track="2"),
        Train(LV_CAT, 77402, "A", "19:20", 14, "-", 0, consist("T466_2", "T435_0"), "Lv", track="4"),
    ]


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: gen_timetables.py DATA_DIRECTORY")
    data = sys.argv[1]
    gvd = os.path.join(data, "Gvd")
    vozy = os.path.join(data, "Data", "Vozy")
    os.makedirs(gvd, exist_ok=True)
    os.makedirs(vozy, exist_ok=True)
    write(os.path.join(vozy, "Vozidla.txt"), [VEHICLE_DIR + v for v in VEHICLES])

    made = {}
    made["weekday"] = timetable(os.path.join(gvd, "1_Vsedni_den.47g"), "Všední den", "Česká Hutnice",
                                ["Všední den: rychlíky Kralín východ - Viktorín, spěšné vlaky do Č. Hutnice,",
                                 "osobní vlaky na všech tratích, nákladní vlaky a manipulační vlak z Viktorína."],
                                weekday())
    made["night"] = timetable(os.path.join(gvd, "2_Klidna_noc.47g"), "Klidná noc (od 21 h)", "Česká Hutnice",
                              ["Noc: zvolte počáteční čas 21:00. Noční rychlík s lůžkovými vozy,",
                               "nákladní vlaky, poslední a první osobní vlaky; Pn 54340 odjíždí z Kralína o půlnoci."],
                              night(), night=True)
    made["closure"] = timetable(os.path.join(gvd, "3_Vyluka_Privratice.47g"), "Výluka Přívratice", "Přívratice",
                                ["Výluka Přívratice - Česká Hutnice: na trati B končí vlaky v zastávce Přívratice,",
                                 "kyvadlová doprava motorovým vozem; nákladní vlaky objíždějí přes Viktorín."],
                                closure())
    made["sunday"] = timetable(os.path.join(gvd, "4_Letni_nedele.47g"), "Letní neděle", "Česká Hutnice",
                               ["Letní neděle: nostalgický vlak s parní lokomotivou, projíždějící vlaky,",
                                "vlaky, které zde začínají a končí; všechna vozidla seznamu."],
                               sunday(), vehicle_list="DATA\\vozy\\VOZIDLA.TXT")
    used = set()
    for t in made["sunday"]:
        used.update(int(t.vehicles[i:i + 3]) for i in range(0, 30, 3))
    missing = set(range(1, len(VEHICLES) + 1)) - used
    assert not missing, "vehicles not used on Sunday: %s" % sorted(missing)
    for name, trains in made.items():
        print("%-8s %3d trains, %s to %s" % (name, len(trains), hm(min(t.first() for t in trains)),
                                             hm(max(t.last() for t in trains))))


if __name__ == "__main__":
    main()
