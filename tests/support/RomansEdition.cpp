#include "support/RomansEdition.h"

namespace vellumry::test {

std::string romansEditionConfig(std::string_view name, int chapters) {
    const std::string named(name);
    return R"(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT">
  <app-name>)" +
           named +
           R"(</app-name>
  <package>org.example.romans</package>
  <compression enabled="false"/>
  <features type="main">
    <feature name="show-illustrations" value="true"/>
  </features>
  <books id="C01">
    <book-collection-name>)" +
           named + R"(</book-collection-name>
    <styles-info>
      <text-direction value="LTR"/>
      <language-code value="eng"/>
    </styles-info>
    <book id="ROM">
      <name>Romans</name>
      <abbrev>Rom</abbrev>
      <filename>ROM.usfm</filename>
      <count chapters=")" +
           std::to_string(chapters) + R"("/>
    </book>
  </books>
</app-definition>
)";
}

} // namespace vellumry::test
