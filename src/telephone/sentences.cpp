#include "telephone/sentences.h"

namespace telephone::sentences {

namespace {

// "<subject> <number> <verb> <from> v <time>": the common core of the sentences about a departure.
std::string aboutDeparture(const std::string& subject, const std::string& number, const std::string& verb,
                           const std::string& from, const std::string& time) {
    return subject + " " + number + " " + verb + " " + from + " v " + time;
}

}  // namespace

std::string willYouAccept(const std::string& number, const std::string& from, const std::string& time) {
    return aboutDeparture("Přijmete vlak", number, "s odjezdem", from, time) + "?";
}

std::string iAccept(const std::string& number, const std::string& from, const std::string& time) {
    return aboutDeparture("Ano, přijímám vlak", number, "s odjezdem", from, time) + ".";
}

std::string willDepart(const std::string& number, const std::string& from, const std::string& time) {
    return aboutDeparture("Vlak", number, "odjede", from, time) + ".";
}

std::string departed(const std::string& number, const std::string& from, const std::string& time) {
    return aboutDeparture("Vlak", number, "odjel", from, time) + ".";
}

std::string arrivedAt(const std::string& number, const std::string& place) {
    return "Vlak " + number + " " + place + ".";
}

std::string pleaseWait() { return "Nikoliv, čekejte."; }

std::string signedBy(const std::string& surname) { return surname + "."; }

std::string understood(const std::string& surname) { return "Rozuměl " + surname + "."; }

std::string understoodLorenov() { return "Rozumí, Lorenov"; }

std::string sentence(const std::string& statement, const std::string& closing) {
    return closing.empty() ? statement : statement + " " + closing;
}

}  // namespace telephone::sentences
