#include "lists/ascendance_sosa.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

#include "lists/lecteur_ascendance.h"

namespace arbrix {
namespace {

using Rang = std::uint32_t;
constexpr Rang kPersonne = UINT32_MAX;  // no person: an absent or unknown parent
// An ancestry walk reads its persons one at a time up to the larger of
// these (a share of the dataset), then the whole dataset in one pass.
constexpr std::size_t kLecturesUneAUneMin = 500, kPartLueUneAUne = 100;
// How often the walks look at the stop token.
constexpr std::uint64_t kPasEntreArrets = 4096;

// A person of the ascent, with the ranks of his parents in the ascent.
struct Membre {
  Id id = 0;
  std::optional<int> naissance;
  std::array<Rang, 2> parents{kPersonne, kPersonne};  // father, mother
};

// The ancestry of the reference person as a graph without loops: each
// ancestor read once, the link that closes a loop left out.
class Ascension {
 public:
  // `fiches`: keep each member's record.
  Ascension(LectureArbre& arbre, Id id_db, std::size_t une_a_une, bool fiches, std::stop_token arret,
            const ProgressionListe& progression)
      : lecteur_(arbre, id_db, une_a_une), garder_fiches_(fiches), arret_(std::move(arret)), progression_(progression) {}

  // Walks the ancestry of `racine` depth first, fathers first.
  Statut explorer(Id racine);

  const std::vector<Membre>& membres() const { return membres_; }
  // The members' records, by rank, when kept.
  std::vector<InfoPers>& fiches() { return fiches_; }
  // Children before their parents, the reference person first.
  const std::vector<Rang>& ordre() const { return ordre_; }
  std::vector<Id>& boucles() { return boucles_; }
  // Gives each member his record, when the walk read the dataset in one
  // pass.
  Statut completer_fiches();

 private:
  // A person of the walk's current line and the parent to visit next.
  struct Cadre {
    Rang rang;
    Parents parents;
    int etape = 0;  // 0: the father next, 1: the mother next, 2: done
  };

  // The rank of stored person `id`, read now when he is new: kPersonne when
  // the dataset does not hold him. `nouveau` tells whether he was read now.
  // `parents` receives his parents when he is new.
  Resultat<Rang> rang_de(Id id, bool& nouveau, Parents& parents);
  bool arret_demande();

  LecteurAscendance lecteur_;
  bool garder_fiches_;
  std::stop_token arret_;
  const ProgressionListe& progression_;
  std::vector<Membre> membres_;
  std::vector<InfoPers> fiches_;
  std::unordered_map<Id, Rang> rangs_;
  std::vector<Rang> ordre_;
  std::vector<Id> boucles_;
  std::uint64_t pas_ = 0;
};

Resultat<Rang> Ascension::rang_de(Id id, bool& nouveau, Parents& parents) {
  nouveau = false;
  if (const auto connu = rangs_.find(id); connu != rangs_.end()) return connu->second;
  Resultat<std::optional<LecteurAscendance::Personne>> lu = lecteur_.lire(id);
  if (!lu.ok()) return lu.statut();
  if (!*lu) {
    rangs_.emplace(id, kPersonne);
    return kPersonne;
  }
  const Rang rang = static_cast<Rang>(membres_.size());
  LecteurAscendance::Personne& personne = **lu;
  membres_.push_back({id, personne.naissance, {kPersonne, kPersonne}});
  if (garder_fiches_) fiches_.push_back(std::move(personne.fiche).value_or(InfoPers{}));
  parents = personne.parents;
  rangs_.emplace(id, rang);
  nouveau = true;
  if (progression_ && membres_.size() % kPasEntreArrets == 0) progression_(membres_.size(), 0);
  return rang;
}

Statut Ascension::completer_fiches() {
  if (!garder_fiches_ || !lecteur_.en_un_passage()) return {};
  return lecteur_.completer(
      [this](Id id) {
        const auto rang = rangs_.find(id);
        return rang != rangs_.end() && rang->second != kPersonne;
      },
      [this](Id id, InfoPers fiche) { fiches_[rangs_.at(id)] = std::move(fiche); });
}

bool Ascension::arret_demande() { return ++pas_ % kPasEntreArrets == 0 && arret_.stop_requested(); }

Statut Ascension::explorer(Id racine) {
  bool nouveau = false;
  Parents siens;
  const Resultat<Rang> premier = rang_de(racine, nouveau, siens);
  if (!premier.ok()) return premier.statut();
  if (*premier == kPersonne) return {};
  // 1: on the current line; 2: his ancestry walked.
  std::vector<char> etat{1};
  std::vector<Cadre> pile{{*premier, siens}};
  while (!pile.empty()) {
    if (arret_demande()) return Statut::interrompu();
    Cadre& cadre = pile.back();
    if (cadre.etape == 2) {
      etat[cadre.rang] = 2;
      ordre_.push_back(cadre.rang);
      pile.pop_back();
      continue;
    }
    const int cote = cadre.etape++;
    const Rang enfant = cadre.rang;
    const IdOpt parent = cote == 0 ? cadre.parents.pere : cadre.parents.mere;
    if (!parent) continue;
    Parents leurs;
    const Resultat<Rang> rang = rang_de(*parent, nouveau, leurs);
    if (!rang.ok()) return rang.statut();
    if (*rang == kPersonne) continue;
    if (!nouveau && etat[*rang] == 1) {
      if (std::find(boucles_.begin(), boucles_.end(), *parent) == boucles_.end()) boucles_.push_back(*parent);
      continue;
    }
    membres_[enfant].parents[cote] = *rang;
    if (!nouveau) continue;
    etat.push_back(1);
    pile.push_back({*rang, leurs});
  }
  // The walk ends each person after his parents: backwards, children come first.
  std::reverse(ordre_.begin(), ordre_.end());
  return {};
}

// The lines by generation: how many lines of each length reach each person.
class Decompte {
 public:
  Decompte(const std::vector<Membre>& membres, std::optional<std::size_t> limite)
      : membres_(membres), limite_(limite), nombres_(membres.size()), premieres_(membres.size(), 0) {}

  // Counts generation after generation from the reference person (rank 0).
  Statut compter(const std::stop_token& arret);

  std::vector<StatistiquesSosa>& generations() { return generations_; }
  StatistiquesSosa total() const;
  // How many numbers each person has, and the generation of his lowest (0
  // for a person beyond the limit).
  const std::vector<GrandEntier>& nombres() const { return nombres_; }
  const std::vector<std::size_t>& premieres() const { return premieres_; }

 private:
  bool dans_la_limite(std::size_t g) const { return !limite_ || g <= *limite_; }

  const std::vector<Membre>& membres_;
  std::optional<std::size_t> limite_;
  std::vector<GrandEntier> nombres_;
  std::vector<std::size_t> premieres_;
  std::vector<StatistiquesSosa> generations_;
};

Statut Decompte::compter(const std::stop_token& arret) {
  if (membres_.empty() || !dans_la_limite(1)) return {};
  std::vector<GrandEntier> courant(membres_.size()), suivant(membres_.size());
  std::vector<Rang> niveau{0}, niveau_suivant;
  courant[0] = 1;
  double somme_suivante = 0, liens_suivants = 0;
  std::size_t distincts_cumules = 0;
  GrandEntier trouves_cumules;
  std::uint64_t pas = 0;
  for (std::size_t g = 1; !niveau.empty(); ++g) {
    StatistiquesSosa ligne;
    ligne.generation = g;
    ligne.theoriques = GrandEntier::puissance_de_deux(g - 1);
    ligne.somme_intervalles = somme_suivante;
    ligne.liens_dates = liens_suivants;
    somme_suivante = liens_suivants = 0;
    const bool monter = dans_la_limite(g + 1);
    for (const Rang rang : niveau) {
      if (++pas % kPasEntreArrets == 0 && arret.stop_requested()) return Statut::interrompu();
      const Membre& m = membres_[rang];
      const GrandEntier& lignes = courant[rang];
      ligne.trouves += lignes;
      ++ligne.distincts;
      nombres_[rang] += lignes;
      if (premieres_[rang] == 0) {
        premieres_[rang] = g;
        ++distincts_cumules;
      }
      if (m.naissance) {
        ligne.naissance_min = std::min(ligne.naissance_min.value_or(*m.naissance), *m.naissance);
        ligne.naissance_max = std::max(ligne.naissance_max.value_or(*m.naissance), *m.naissance);
      }
      if (!monter) continue;
      for (const Rang parent : m.parents) {
        if (parent == kPersonne) continue;
        if (suivant[parent].zero()) niveau_suivant.push_back(parent);
        suivant[parent] += lignes;
        if (m.naissance && membres_[parent].naissance) {
          const double poids = lignes.approche();
          somme_suivante += poids * (*m.naissance - *membres_[parent].naissance);
          liens_suivants += poids;
        }
      }
    }
    trouves_cumules += ligne.trouves;
    ligne.trouves_cumules = trouves_cumules;
    ligne.distincts_cumules = distincts_cumules;
    generations_.push_back(std::move(ligne));
    for (const Rang rang : niveau) courant[rang] = GrandEntier();
    std::swap(courant, suivant);
    std::swap(niveau, niveau_suivant);
    niveau_suivant.clear();
  }
  return {};
}

StatistiquesSosa Decompte::total() const {
  StatistiquesSosa total;
  if (generations_.empty()) return total;
  const StatistiquesSosa& derniere = generations_.back();
  total.generation = derniere.generation;
  total.theoriques = GrandEntier::puissance_de_deux(derniere.generation) - GrandEntier(1);
  total.trouves = total.trouves_cumules = derniere.trouves_cumules;
  total.distincts = total.distincts_cumules = derniere.distincts_cumules;
  for (const StatistiquesSosa& g : generations_) {
    if (g.naissance_min) total.naissance_min = std::min(total.naissance_min.value_or(*g.naissance_min), *g.naissance_min);
    if (g.naissance_max) total.naissance_max = std::max(total.naissance_max.value_or(*g.naissance_max), *g.naissance_max);
    total.somme_intervalles += g.somme_intervalles;
    total.liens_dates += g.liens_dates;
  }
  return total;
}

// The lowest numbers of each person, found children first: the numbers of
// a parent are 2n (father) or 2n + 1 (mother) for the numbers n of his
// children in the ascent, so his lowest ones come from theirs. Numbers are
// kept as a tree of paths from the reference person, shared between
// persons: a number is its path's last step.
class PremiersNumeros {
 public:
  using Numero = std::uint32_t;  // a step of the tree

  PremiersNumeros(const std::vector<Membre>& membres, std::optional<std::size_t> limite)
      : membres_(membres), limite_(limite), candidats_(membres.size()), numeros_(membres.size()) {}

  Statut numeroter(const std::vector<Rang>& ordre, const std::stop_token& arret);

  // The lowest numbers of person `rang`, in order: kNumerosSuivants + 1 at most.
  const std::vector<Numero>& de(Rang rang) const { return numeros_[rang]; }
  GrandEntier valeur(Numero numero) const;
  // Whether `a` is lower than `b`.
  bool avant(Numero a, Numero b) const { return comparer(a, b) < 0; }

 private:
  struct Pas {
    Numero avant;  // the number of the child (itself for number 1)
    std::uint32_t generation;
    std::uint8_t bit;  // 0: the father, 1: the mother
  };
  struct Candidat {
    Numero enfant;
    std::uint8_t bit;
  };

  // Negative, zero or positive as a is lower than, equal to or higher than b.
  int comparer(Numero a, Numero b) const;
  bool avant(const Candidat& a, const Candidat& b) const;
  void proposer(Rang parent, const Candidat& candidat);

  const std::vector<Membre>& membres_;
  std::optional<std::size_t> limite_;
  std::vector<Pas> pas_;
  std::vector<std::vector<Candidat>> candidats_;
  std::vector<std::vector<Numero>> numeros_;
};

int PremiersNumeros::comparer(Numero a, Numero b) const {
  if (pas_[a].generation != pas_[b].generation) return pas_[a].generation < pas_[b].generation ? -1 : 1;
  // Same length: the first step where the paths part decides.
  while (a != b && pas_[a].avant != pas_[b].avant) {
    a = pas_[a].avant;
    b = pas_[b].avant;
  }
  if (a == b) return 0;
  return static_cast<int>(pas_[a].bit) - static_cast<int>(pas_[b].bit);
}

bool PremiersNumeros::avant(const Candidat& a, const Candidat& b) const {
  const int ordre = comparer(a.enfant, b.enfant);
  return ordre != 0 ? ordre < 0 : a.bit < b.bit;
}

void PremiersNumeros::proposer(Rang parent, const Candidat& candidat) {
  std::vector<Candidat>& liste = candidats_[parent];
  const auto place = std::upper_bound(liste.begin(), liste.end(), candidat,
                                      [this](const Candidat& a, const Candidat& b) { return avant(a, b); });
  if (place - liste.begin() > static_cast<std::ptrdiff_t>(kNumerosSuivants)) return;
  liste.insert(place, candidat);
  if (liste.size() > kNumerosSuivants + 1) liste.pop_back();
}

Statut PremiersNumeros::numeroter(const std::vector<Rang>& ordre, const std::stop_token& arret) {
  std::uint64_t n = 0;
  for (const Rang rang : ordre) {
    if (++n % kPasEntreArrets == 0 && arret.stop_requested()) return Statut::interrompu();
    if (rang == 0) {
      pas_.push_back({0, 1, 0});
      numeros_[0] = {0};
    } else {
      for (const Candidat& c : candidats_[rang]) {
        numeros_[rang].push_back(static_cast<Numero>(pas_.size()));
        pas_.push_back({c.enfant, pas_[c.enfant].generation + 1, c.bit});
      }
      candidats_[rang] = {};
    }
    for (std::uint8_t bit = 0; bit < 2; ++bit) {
      const Rang parent = membres_[rang].parents[bit];
      if (parent == kPersonne) continue;
      for (const Numero numero : numeros_[rang]) {
        if (limite_ && pas_[numero].generation + 1 > *limite_) break;
        proposer(parent, {numero, bit});
      }
    }
  }
  return {};
}

GrandEntier PremiersNumeros::valeur(Numero numero) const {
  std::vector<std::uint8_t> bits;
  for (; pas_[numero].generation > 1; numero = pas_[numero].avant) bits.push_back(pas_[numero].bit);
  GrandEntier resultat(1);
  for (auto bit = bits.rbegin(); bit != bits.rend(); ++bit) resultat.doubler_plus(*bit);
  return resultat;
}

// The ancestors by lowest number.
std::vector<AncetreSosa> lister(const std::vector<Membre>& membres, std::vector<InfoPers>& fiches,
                                const Decompte& decompte, const PremiersNumeros& numeros) {
  std::vector<Rang> rangs;
  for (Rang rang = 0; rang < membres.size(); ++rang) {
    if (decompte.premieres()[rang] != 0 && !numeros.de(rang).empty()) rangs.push_back(rang);
  }
  std::sort(rangs.begin(), rangs.end(),
            [&](Rang a, Rang b) { return numeros.avant(numeros.de(a).front(), numeros.de(b).front()); });
  std::vector<AncetreSosa> ancetres;
  ancetres.reserve(rangs.size());
  for (const Rang rang : rangs) {
    AncetreSosa a;
    a.id = membres[rang].id;
    a.personne = std::move(fiches[rang]);
    a.generation = decompte.premieres()[rang];
    const std::vector<PremiersNumeros::Numero>& siens = numeros.de(rang);
    a.numero = numeros.valeur(siens.front());
    for (std::size_t i = 1; i < siens.size(); ++i) a.suivants.push_back(numeros.valeur(siens[i]));
    a.numeros = decompte.nombres()[rang];
    ancetres.push_back(std::move(a));
  }
  return ancetres;
}

unsigned part_implexe(const GrandEntier& trouves, std::size_t distincts) {
  if (trouves.zero()) return 0;
  return pour_mille(trouves - GrandEntier(distincts), trouves);
}

}  // namespace

unsigned StatistiquesSosa::completude() const { return pour_mille(trouves, theoriques); }
unsigned StatistiquesSosa::implexe() const { return part_implexe(trouves, distincts); }

unsigned StatistiquesSosa::completude_cumulee() const {
  return pour_mille(trouves_cumules, GrandEntier::puissance_de_deux(generation) - GrandEntier(1));
}

unsigned StatistiquesSosa::implexe_cumulee() const { return part_implexe(trouves_cumules, distincts_cumules); }

std::optional<double> StatistiquesSosa::intervalle_moyen() const {
  if (liens_dates <= 0) return std::nullopt;
  return somme_intervalles / liens_dates;
}

Resultat<AscendanceSosa> numeroter_sosa(LectureArbre& arbre, Id id_db, const DemandeSosa& demande,
                                        std::stop_token arret, const ProgressionListe& progression) {
  std::size_t une_a_une = 0;
  if (demande.lectures_une_a_une) {
    une_a_une = *demande.lectures_une_a_une;
  } else {
    const Resultat<long> personnes = arbre.nbr_ind(id_db);
    if (!personnes.ok()) return personnes.statut();
    une_a_une = std::max<std::size_t>(kLecturesUneAUneMin, static_cast<std::size_t>(*personnes) / kPartLueUneAUne);
  }
  Ascension ascension(arbre, id_db, une_a_une, demande.ancetres, arret, progression);
  if (Statut explore = ascension.explorer(demande.id_pers); !explore.ok()) return explore;
  const std::vector<Membre>& membres = ascension.membres();
  if (progression) progression(membres.size(), 0);

  Decompte decompte(membres, demande.generations);
  if (Statut compte = decompte.compter(arret); !compte.ok()) return compte;
  AscendanceSosa sosa;
  sosa.total = decompte.total();
  sosa.generations = std::move(decompte.generations());
  sosa.boucles = std::move(ascension.boucles());
  if (!demande.ancetres) return sosa;

  if (Statut fiches = ascension.completer_fiches(); !fiches.ok()) return fiches;
  PremiersNumeros numeros(membres, demande.generations);
  if (Statut numerote = numeros.numeroter(ascension.ordre(), arret); !numerote.ok()) return numerote;
  sosa.ancetres = lister(membres, ascension.fiches(), decompte, numeros);
  return sosa;
}

}  // namespace arbrix
