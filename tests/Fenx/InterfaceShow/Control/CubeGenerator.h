#pragma once
// A ".cube" file written by a small python generator: identity with the
// red output halved, red index fastest, "%.6f", titled "half red" in quotes.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace controltest {

inline const char* CubeGeneratorScript() {
    return "import sys\n"
           "n = int(sys.argv[2])\n"
           "with open(sys.argv[1], 'w') as f:\n"
           "    f.write('# slope 0.5 1 1\\nTITLE \"half red\"\\nLUT_3D_SIZE %d\\n' % n)\n"
           "    for b in range(n):\n"
           "        for g in range(n):\n"
           "            for r in range(n):\n"
           "                f.write('%.6f %.6f %.6f\\n' % (0.5 * r / (n - 1), g / (n - 1), b / (n "
           "- "
           "1)))\n";
}

inline bool RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Writes the n-point cube to path; false when python3 did not.
inline bool GenerateCube(const QString& path, int n) {
    return RunTool("python3", {"-c", CubeGeneratorScript(), path, QString::number(n)});
}

}  // namespace controltest
