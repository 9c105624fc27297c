#pragma once
// Timetable files written by the whole-day scenarios into a data directory of their own: trains
// with the shortest running times, one number given to several trains, and a dense day of 120
// trains. Each train is written from its times here; the file's fields follow from them.
#include <cstdio>
#include <string>
#include <vector>

namespace testing_support::days {

// One train of a file. Lines are '1', '2', '3' (A, B, C) and '0' for here: a train from '0' starts
// here, one to '0' ends here. Times are minutes since midnight; the neighbour's departure is the
// arrival less the running time in, the arrival at the neighbour the departure plus the running
// time out.
struct Train {
    const char* category;  // "11" fast, "17" passenger, "20" and up freight
    int number;
    char from;
    int arrival;  // unused for a train that starts here
    int in;       // minutes from the neighbour
    char track;
    char to;
    int departure;  // unused for a train that ends here
    int out;        // minutes to the neighbour
    bool passes = false;
    const char* vehicles = "001016016000000000000000000000";
};

// A time field HHMM; times past midnight wrap.
inline std::string hhmm(int minutes) {
    minutes = ((minutes % 1440) + 1440) % 1440;
    char b[8];
    std::snprintf(b, sizeof b, "%02d%02d", minutes / 60, minutes % 60);
    return b;
}
inline std::string two(int v) {
    char b[4];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

// The train line of the file format.
inline std::string lineOf(const Train& t) {
    char number[8];
    std::snprintf(number, sizeof number, "%05d", t.number);
    std::string l = std::string(t.category) + number + t.from;
    l += t.from == '0' ? std::string(10, ' ') : hhmm(t.arrival - t.in) + hhmm(t.arrival) + two(t.in);
    l += "  ";
    l += t.track;
    l += t.passes ? '2' : '0';
    l += t.to;
    l += t.to == '0' ? std::string(10, ' ') : hhmm(t.departure) + hhmm(t.departure + t.out) + two(t.out);
    l += "    ";
    l += t.vehicles;
    return l;
}

inline std::vector<std::string> linesOf(const std::vector<Train>& trains) {
    std::vector<std::string> lines;
    for (const Train& t : trains) lines.push_back(lineOf(t));
    return lines;
}

constexpr int at(int hour, int minute) { return hour * 60 + minute; }

// Running times of 0, 1 and 2 minutes, in and out, on every line: eighteen trains. Five
// passenger trains leave on line C with no running time one after another; the passenger trains
// after them need the rows those five held.
inline std::vector<Train> shortestRunningTimes() {
    return {
        {"17", 7101, '2', at(6, 0), 2, '2', '3', at(6, 4), 0},
        {"17", 7103, '2', at(6, 30), 2, '2', '3', at(6, 34), 0},
        {"17", 7105, '1', at(7, 0), 1, '1', '3', at(7, 4), 0},
        {"17", 7107, '2', at(7, 30), 0, '3', '3', at(7, 34), 0},
        {"17", 7109, '1', at(8, 0), 2, '4', '3', at(8, 4), 0},
        {"17", 7111, '3', at(8, 30), 1, '2', '2', at(8, 34), 1},
        {"17", 7113, '1', at(9, 0), 2, '1', '2', at(9, 4), 0},
        {"17", 7115, '2', at(9, 30), 1, '3', '3', at(9, 34), 1},
        {"17", 7117, '3', at(10, 0), 0, '2', '1', at(10, 4), 2},
        {"11", 7201, '1', at(10, 30), 2, '1', '3', at(10, 34), 1},
        {"11", 7203, '3', at(11, 0), 0, '3', '1', at(11, 4), 2},
        {"11", 7205, '2', at(11, 30), 1, '1', '1', at(11, 34), 0},
        {"11", 7207, '1', at(12, 0), 0, '2', '2', at(12, 4), 2},
        {"20", 7301, '3', at(12, 30), 2, '4', '1', at(12, 34), 1},
        {"20", 7303, '1', at(13, 0), 1, '4', '3', at(13, 4), 0},
        {"20", 7305, '2', at(13, 30), 0, '4', '0', 0, 0},
        {"20", 7307, '0', 0, 0, '4', '3', at(14, 0), 2},
        {"20", 7309, '2', at(14, 30), 2, '3', '1', at(14, 34), 2},
    };
}

// One number given to several trains: 6666 to eight, the first two of them due in the same
// minute; 5555 to four, one of which starts here with the number of a 6666 that ended here.
inline std::vector<Train> repeatedNumbers() {
    return {
        {"17", 6666, '2', at(6, 0), 10, '2', '3', at(6, 5), 8},
        {"17", 6666, '3', at(6, 0), 10, '3', '1', at(6, 5), 8},
        {"17", 2601, '2', at(6, 40), 10, '2', '3', at(6, 45), 8},
        {"17", 5555, '2', at(7, 0), 10, '1', '1', at(7, 5), 9},
        {"17", 6666, '1', at(8, 0), 9, '1', '2', at(8, 5), 10},
        {"17", 6666, '3', at(8, 20), 8, '4', '2', at(8, 25), 10},
        {"17", 5555, '1', at(9, 0), 9, '3', '3', at(9, 5), 8},
        {"17", 6666, '3', at(10, 0), 8, '4', '0', 0, 0},
        {"17", 5555, '0', 0, 0, '4', '2', at(10, 20), 10},
        {"17", 5555, '3', at(10, 25), 8, '2', '2', at(10, 30), 10},
        {"17", 6666, '2', at(10, 40), 10, '1', '1', at(10, 45), 9},
        {"11", 6666, '3', at(12, 0), 8, '3', '1', at(12, 3), 7, true},
        {"17", 2603, '1', at(12, 10), 9, '2', '3', at(12, 15), 8},
        {"11", 6666, '1', at(14, 0), 9, '1', '3', at(14, 4), 8},
        {"20", 5432, '3', at(15, 0), 8, '4', '1', at(15, 5), 9},
    };
}

// A dense day: 120 trains, one every 11 minutes from 0:30, of all three groups, from and to all
// three lines (each line has a train every 22 minutes), some passing through, half of those that
// come in ending here, and as many starting here with the numbers of trains that ended.
inline std::vector<Train> denseDay() {
    std::vector<Train> trains;
    for (int i = 0; i < 120; ++i) {
        const int t = 30 + 11 * i;
        const int number = 8000 + i;
        switch (i % 8) {
            case 0: trains.push_back({"11", number, '1', t, 7, '1', '3', t + 4, 6}); break;
            case 1: trains.push_back({"17", number, '2', t, 6, '4', '0', 0, 0}); break;
            case 2: trains.push_back({"20", number, '3', t, 7, '2', '2', t + 4, 6}); break;
            case 3: trains.push_back({"17", number, '0', 0, 0, '4', '1', t, 7}); break;
            case 4: trains.push_back({"11", number, '2', t, 6, '1', '1', t + 3, 7, true}); break;
            case 5: trains.push_back({"24", number, '3', t, 7, '3', '0', 0, 0}); break;
            case 6: trains.push_back({"17", number, '1', t, 7, '2', '2', t + 4, 6}); break;
            default: trains.push_back({"24", number, '0', 0, 0, '3', '3', t, 6}); break;
        }
    }
    return trains;
}

}  // namespace testing_support::days
