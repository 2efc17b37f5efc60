#include <QTest>
class tst_KeyRedeemer : public QObject { Q_OBJECT };
QTEST_GUILESS_MAIN(tst_KeyRedeemer)
#include "tst_keyredeemer.moc"
