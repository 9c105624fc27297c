/*
 * Puts the telephone sentences together by plain joining of text. Statements about a departure go
 * through aboutDeparture, the two cancellations through withdrawn, and sentence joins a finished
 * statement to a closing. The functions keep no state and check no argument, so the grammatical
 * form of a name or place is the caller's to supply.
 */
#include "telephone/sentences.h"

namespace telephone::sentences {

namespace {

// "<subject> <number> <verb> <from> v <time>": the common core of the sentences about a departure.
std::string aboutDeparture(const std::string& subject, const std::string& number, const std::string& verb,
                           const std::string& from, const std::string& time) {
    // Only blanks and the "v" before the time are added here: `from` must bring its own
    // preposition, as in "z Hutnice". The end mark is left to the caller, because the offer ends
    // with a question mark and the others with a full stop.
    return subject + " " + number + " " + verb + " " + from + " v " + time;
}

// "Ruším <what> vlaku 2601. Vlak 2601 z Lorenova neodjede.": a departure taken back.
std::string withdrawn(const std::string& what, const std::string& number, const std::string& from) {
    return "Ruším " + what + " vlaku " + number + ". Vlak " + number + " " + from + " neodjede.";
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

// Built on pleaseWait, so both refusals keep the same opening when its wording changes.
std::string lineBusy() { return pleaseWait() + " Jiný vlak na trati."; }

std::string cancelOffer(const std::string& number, const std::string& from) {
    return withdrawn("přijetí a předvídaný odjezd", number, from);
}

std::string cancelPredicted(const std::string& number, const std::string& from) {
    return withdrawn("předvídaný odjezd", number, from);
}

std::string introduceTelephone(const std::string& time, const std::string& station, const std::string& neighbour) {
    return "V " + time + " zavádím mezi stanicemi " + station + " - " + neighbour + " telefonické dorozumívání.";
}

std::string restoreBlock(const std::string& time, const std::string& station, const std::string& neighbour) {
    return "V " + time + " obnovena mezi stanicemi " + station + " - " + neighbour +
           " jízda vlaků podle poloautomatického bloku.";
}

// An empty surname gives a lone ".", which sentence still treats as a closing.
std::string signedBy(const std::string& surname) { return surname + "."; }

std::string understood(const std::string& surname) { return "Rozuměl " + surname + "."; }

std::string understoodLorenov() { return "Rozumí, Lorenov"; }

std::string notedBy(const std::string& station) { return "Rozumí " + station + "."; }

std::string sentence(const std::string& statement, const std::string& closing) {
    // Only the closing is tested: an empty statement with the closing "Červený." gives "
    // Červený.", with the blank in front.
    return closing.empty() ? statement : statement + " " + closing;
}

}  // namespace telephone::sentences
