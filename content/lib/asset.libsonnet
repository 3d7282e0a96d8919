// Building blocks of shared assets and built-in resources.
{
  // An asset file: its type and the fields that differ from the type's defaults.
  asset(type, fields={}):: { type: type, fields: fields },
}
