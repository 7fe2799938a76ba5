// The class server's small parts: class codes and teacher keys, database
// addresses as libpq writes them, and the limit of records a minute.

#include "servidor/ChavesTurma.h"
#include "servidor/EnderecoBanco.h"
#include "servidor/LimiteEnvios.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace Qt::StringLiterals;

class TstPartesServidor : public QObject {
    Q_OBJECT

private slots:
    // Guards against codes with letters that read alike (0 and O, 1, I and
    // l), codes that repeat, and a code typed in small letters not found.
    void ClassCodesAreEasyToReadAndType() {
        const QRegularExpression forma(u"^[2-9A-HJKMNP-Z]{8}$"_s);
        QSet<QString> codigos;
        for (int i = 0; i < 2000; ++i) {
            const QString codigo = NovoCodigoTurma();
            QVERIFY2(forma.match(codigo).hasMatch(), qPrintable(codigo));
            QCOMPARE(NormalizaCodigoTurma(codigo.toLower()), codigo);
            codigos.insert(codigo);
        }
        QCOMPARE(codigos.size(), 2000);
        for (const QString& errado : {u"ABCD2340"_s, u"ABCDO234"_s, u"ABCDL234"_s, u"ABCD234"_s,
                                      u"ABCD23456"_s, u"ABCD 234"_s, u"ABCD\u00c923"_s}) {
            QVERIFY2(NormalizaCodigoTurma(errado).isEmpty(), qPrintable(errado));
        }
    }

    // Guards against short or repeating keys, and a key check that accepts
    // a near miss, an empty key or a digest of another length.
    void TeacherKeysAreLongAndCheckedWhole() {
        QSet<QString> chaves;
        for (int i = 0; i < 200; ++i) {
            const QString chave = NovaChaveProfessor();
            QCOMPARE(chave.size(), 32); // 192 bits
            QVERIFY(QRegularExpression(u"^[A-Za-z0-9_-]+$"_s).match(chave).hasMatch());
            chaves.insert(chave);
        }
        QCOMPARE(chaves.size(), 200);
        const QString chave = *chaves.cbegin();
        const QString digesto = DigestoChave(chave);
        QCOMPARE(digesto.size(), 64);
        QVERIFY(!digesto.contains(chave));
        QVERIFY(ChaveConfere(chave, digesto));
        QString quase = chave;
        quase[31] = quase[31] == u'A' ? u'B' : u'A';
        QVERIFY(!ChaveConfere(quase, digesto));
        QVERIFY(!ChaveConfere(QString(), digesto));
        QVERIFY(!ChaveConfere(chave, digesto.left(63)));
        QVERIFY(!ChaveConfere(chave, QString()));
    }

    void DatabaseAddressesAreReadAsLibpqWritesThem_data() {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QStringList>("partes"); // host, port, database, user, password, options
        QTest::addColumn<QString>("descricao");
        QTest::newRow("socket folder")
            << u"postgresql://orvanta@/classes?host=/run/pg"_s
            << QStringList{"/run/pg", "-1", "classes", "orvanta", "", "connect_timeout=10"}
            << u"postgresql://orvanta@/classes?host=/run/pg"_s;
        QTest::newRow("host, port, password kept out of the description")
            << u"postgres://t%40school:p%3Ass@db.example:6543/res?sslmode=require"_s
            << QStringList{"db.example", "6543", "res", "t@school", "p:ss",
                           "sslmode=require;connect_timeout=10"}
            << u"postgres://t%40school@db.example:6543/res?sslmode=require"_s;
        QTest::newRow("port in the query, own timeout")
            << u"postgresql://u@/d?host=/tmp/x&port=5433&connect_timeout=3"_s
            << QStringList{"/tmp/x", "5433", "d", "u", "", "connect_timeout=3"}
            << u"postgresql://u@/d?host=/tmp/x&port=5433&connect_timeout=3"_s;
        QTest::newRow("another scheme") << u"mysql://u@h/d"_s << QStringList() << QString();
        QTest::newRow("no database") << u"postgresql://u@h/"_s << QStringList() << QString();
        QTest::newRow("a port beyond range")
            << u"postgresql://u@/d?port=70000"_s << QStringList() << QString();
        QTest::newRow("a setting that would add others")
            << u"postgresql://u@/d?sslmode=require%20password%3Dx"_s << QStringList() << QString();
        QTest::newRow("the password in the query")
            << u"postgresql://u@/d?password=x"_s << QStringList() << QString();
    }

    // Guards against a URL part lost or left encoded, a password shown in a
    // message, and query text that could smuggle settings to libpq.
    void DatabaseAddressesAreReadAsLibpqWritesThem() {
        QFETCH(QString, uri);
        QFETCH(QStringList, partes);
        QFETCH(QString, descricao);
        QString erro;
        const std::optional<TEnderecoBanco> e = LeEnderecoPostgreSQL(uri, erro);
        if (partes.isEmpty()) {
            QVERIFY(!e);
            QVERIFY(erro.startsWith(u"--database"_s));
            return;
        }
        QVERIFY2(e, qPrintable(erro));
        QCOMPARE(e->Dialeto, EDialetoBanco::PostgreSQL);
        QCOMPARE((QStringList{e->Servidor, QString::number(e->Porta), e->Banco, e->Usuario,
                              e->Senha, e->Opcoes}),
                 partes);
        QCOMPARE(e->Descricao, descricao);
    }

    // Guards against an address sending more than its share, a limit that
    // never lets it send again, one address's sends counted for another,
    // and "0" limiting anything.
    void TheLimitCountsEachAddressOverAMinute() {
        using namespace std::chrono_literals;
        TLimiteEnvios limite(3);
        const auto t0 = TLimiteEnvios::TRelogio::now();
        QCOMPARE(limite.Admite("10.0.0.1", t0), 0);
        QCOMPARE(limite.Admite("10.0.0.1", t0 + 10s), 0);
        QCOMPARE(limite.Admite("10.0.0.1", t0 + 20s), 0);
        QCOMPARE(limite.Admite("10.0.0.1", t0 + 30s), 30);
        QCOMPARE(limite.Admite("10.0.0.1", t0 + 59500ms), 1);
        QCOMPARE(limite.Admite("10.0.0.2", t0 + 30s), 0);
        // The first send left the window; a refused send was not counted.
        QCOMPARE(limite.Admite("10.0.0.1", t0 + 60s), 0);
        QCOMPARE(limite.Admite("10.0.0.1", t0 + 61s), 9);
        TLimiteEnvios livre(0);
        for (int i = 0; i < 1000; ++i) {
            QCOMPARE(livre.Admite("10.0.0.1", t0), 0);
        }
    }
};

QTEST_GUILESS_MAIN(TstPartesServidor)
#include "tst_partes_servidor.moc"
