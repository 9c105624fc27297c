#pragma once
// Every sentence spoken on the telephone is built here, from its parts as they stand when it is
// built, so that the same sentence is always the same text to the character: a refusal finds the
// row it refuses by building the offered answer again and comparing it with the answer's caption.
//
// A sentence is a statement followed, after one blank, by its closing:
//   sentence(departed("2601", "z Hutnice", "7:45"), signedBy("Červený"))
//     == "Vlak 2601 odjel z Hutnice v 7:45. Červený."
// Names, surnames and times are put in unchanged, also when empty.
#include <string>

namespace telephone::sentences {

// Statements.
// "Přijmete vlak 2601 s odjezdem z Hutnice v 7:45?": the offer of a train.
std::string willYouAccept(const std::string& number, const std::string& from, const std::string& time);
// "Ano, přijímám vlak 2601 s odjezdem z Hutnice v 7:45.": the offer accepted.
std::string iAccept(const std::string& number, const std::string& from, const std::string& time);
// "Vlak 2601 odjede z Hutnice v 7:45.": a predicted departure.
std::string willDepart(const std::string& number, const std::string& from, const std::string& time);
// "Vlak 2601 odjel z Hutnice v 7:45.": a departure notice.
std::string departed(const std::string& number, const std::string& from, const std::string& time);
// "Vlak 2601 ve Viktoríně.": an arrival report; the place in its "v" form.
std::string arrivedAt(const std::string& number, const std::string& place);
// "Nikoliv, čekejte.": a refusal.
std::string pleaseWait();
// "Nikoliv, čekejte. Jiný vlak na trati.": a refusal while another train is on the line.
std::string lineBusy();
// "Ruším přijetí a předvídaný odjezd vlaku 2601. Vlak 2601 z Lorenova neodjede.": an agreed offer
// taken back; "Ruším předvídaný odjezd vlaku 2601. ...": a predicted departure taken back.
std::string cancelOffer(const std::string& number, const std::string& from);
std::string cancelPredicted(const std::string& number, const std::string& from);
// "V 7:20 zavádím mezi stanicemi Lorenov - Viktorín telefonické dorozumívání.": the line goes over
// to telephone dispatching; "V 7:20 obnovena mezi stanicemi Lorenov - Viktorín jízda vlaků podle
// poloautomatického bloku.": it goes back to the semi-automatic block.
std::string introduceTelephone(const std::string& time, const std::string& station, const std::string& neighbour);
std::string restoreBlock(const std::string& time, const std::string& station, const std::string& neighbour);

// Closings.
// "Červený.": the speaker's signature.
std::string signedBy(const std::string& surname);
// "Rozuměl Modrý.": an acknowledgement, signed.
std::string understood(const std::string& surname);
// "Rozumí, Lorenov": the station's acknowledgement of a predicted departure, with no full stop.
std::string understoodLorenov();
// "Rozumí Viktorín.": a neighbouring station's acknowledgement, signed with its name.
std::string notedBy(const std::string& station);

// A statement and its closing, one blank between them; no closing leaves the statement alone.
std::string sentence(const std::string& statement, const std::string& closing = {});

}  // namespace telephone::sentences
