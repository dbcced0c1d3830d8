#include "gui/lettres_soulignees.h"

#include <QAbstractButton>
#include <QWidget>
#include <map>
#include <set>
#include <vector>

namespace arbrix {
namespace {

bool lettre_simple(QChar c) {
  const char16_t minuscule = c.toLower().unicode();
  return minuscule >= u'a' && minuscule <= u'z';
}

bool separe_les_mots(QChar c) { return c == ' ' || c == '\'' || c == '-' || c == QChar(0x2019); }

// The length of the word that begins at `debut`.
qsizetype longueur_du_mot(const QString& texte, qsizetype debut) {
  qsizetype fin = debut;
  while (fin < texte.size() && !separe_les_mots(texte[fin])) ++fin;
  return fin - debut;
}

// The positions of `texte` whose letter may be underlined, best first: the
// initials of words of three letters or more, the other initials, then the
// other letters, each in reading order.
std::vector<qsizetype> positions_candidates(const QString& texte) {
  std::vector<qsizetype> longs, courts, autres;
  for (qsizetype i = 0; i < texte.size(); ++i) {
    if (!lettre_simple(texte[i])) continue;
    const bool initiale = i == 0 || separe_les_mots(texte[i - 1]);
    if (!initiale) {
      autres.push_back(i);
    } else {
      (longueur_du_mot(texte, i) >= 3 ? longs : courts).push_back(i);
    }
  }
  longs.insert(longs.end(), courts.begin(), courts.end());
  longs.insert(longs.end(), autres.begin(), autres.end());
  return longs;
}

QString souligne(const QString& texte, qsizetype position) {
  return texte.left(position) + '&' + texte.mid(position);
}

// Gives each text a letter of its own (a maximum matching, by augmenting
// paths): a text takes a free letter, or one whose holder can move to
// another.
class Attribution {
 public:
  Attribution(const QStringList& textes, const QList<QKeySequence>& prises)
      : textes_(textes), prises_(prises.begin(), prises.end()), positions_(textes.size(), -1) {
    for (const QString& texte : textes_) candidates_.push_back(positions_candidates(texte));
    for (qsizetype i = 0; i < textes_.size(); ++i) {
      std::set<QKeySequence> vues;
      placer(i, vues);
    }
  }

  QStringList resultat() const {
    QStringList marques;
    for (qsizetype i = 0; i < textes_.size(); ++i) {
      marques << (positions_[i] < 0 ? textes_[i] : souligne(textes_[i], positions_[i]));
    }
    return marques;
  }

 private:
  QKeySequence touche(qsizetype texte, qsizetype position) const {
    return QKeySequence::mnemonic(souligne(textes_[texte], position));
  }

  // A free letter first, best placed first; else one whose holder can move.
  bool placer(qsizetype texte, std::set<QKeySequence>& vues) {
    for (const qsizetype position : candidates_[texte]) {
      const QKeySequence lettre = touche(texte, position);
      if (lettre.isEmpty() || prises_.contains(lettre) || titulaires_.contains(lettre)) continue;
      donner(lettre, texte, position);
      return true;
    }
    for (const qsizetype position : candidates_[texte]) {
      const QKeySequence lettre = touche(texte, position);
      if (lettre.isEmpty() || prises_.contains(lettre) || !vues.insert(lettre).second) continue;
      if (placer(titulaires_.at(lettre), vues)) {
        donner(lettre, texte, position);
        return true;
      }
    }
    return false;
  }

  void donner(const QKeySequence& lettre, qsizetype texte, qsizetype position) {
    titulaires_[lettre] = texte;
    positions_[texte] = position;
  }

  QStringList textes_;
  std::set<QKeySequence> prises_;
  std::vector<std::vector<qsizetype>> candidates_;
  std::vector<qsizetype> positions_;
  std::map<QKeySequence, qsizetype> titulaires_;
};

}  // namespace

QList<QKeySequence> lettres_soulignees(const QWidget* fenetre) {
  QList<QKeySequence> prises;
  for (const QAbstractButton* bouton : fenetre->findChildren<QAbstractButton*>()) {
    const QKeySequence lettre = QKeySequence::mnemonic(bouton->text());
    if (!lettre.isEmpty()) prises.append(lettre);
  }
  return prises;
}

QStringList souligner_lettres(const QStringList& libelles, const QList<QKeySequence>& prises) {
  QStringList textes;
  for (QString libelle : libelles) textes << libelle.replace('&', QStringLiteral("&&"));
  return Attribution(textes, prises).resultat();
}

}  // namespace arbrix
