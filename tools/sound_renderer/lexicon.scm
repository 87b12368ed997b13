;; Words that Festival's dictionary lacks or says otherwise: (word nil ((phonemes) stress) ...).

(lex.add.entry '("baa" nil (((b aa) 1))))
(lex.add.entry '("close" nil (((k l ow z) 1))))
(lex.add.entry '("close" j (((k l ow z) 1))))
(lex.add.entry '("close" v (((k l ow z) 1))))
(lex.add.entry '("use" n (((y uw z) 1))))
(lex.add.entry '("lives" n (((l ih v z) 1))))

;; Respelt because this voice blurs the dictionary's form.
(lex.add.entry '("butter" nil (((b ah) 1) ((d er) 0))))
(lex.add.entry '("cool" nil (((k uh l) 1))))
(lex.add.entry '("little" nil (((l ih) 1) ((d ax l) 0))))
(lex.add.entry '("water" nil (((w ao t) 1) ((er) 0))))

;; The children's babble.
(lex.add.entry '("hee" nil (((hh iy) 1))))
(lex.add.entry '("heh" nil (((hh eh) 1))))
(lex.add.entry '("hoo" nil (((hh uw) 1))))
(lex.add.entry '("mmm" nil (((m uw m) 1))))
(lex.add.entry '("nom" nil (((n aa m) 1))))
(lex.add.entry '("tada" nil (((t aa) 0) ((d aa) 1))))
(lex.add.entry '("wah" nil (((w ae) 1))))
(lex.add.entry '("yay" nil (((y ey) 1))))
