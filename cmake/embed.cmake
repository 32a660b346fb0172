# cmake -DOUTPUT=file.cpp -DTABLE=name -DROOT=folder -DFILES=a,b -P embed.cmake
# Writes the files' bytes as the table kelvane::content::TABLE.
string(REPLACE "," ";" FILES "${FILES}")
set(rows "")
foreach(name IN LISTS FILES)
  file(READ ${ROOT}/${name} hex HEX)
  string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${hex}")
  string(APPEND rows "{\"${name}\"sv, \"${bytes}\"sv},\n")
endforeach()
file(WRITE ${OUTPUT} "#include \"content/embedded.h\"
using namespace std::literals;
namespace kelvane::content {
constexpr EmbeddedFile rows[] = {\n${rows}};
constexpr std::span<const EmbeddedFile> ${TABLE} = rows;
}
")
